#include "terminal/report_filter.h"

#include <string_view>

#include "console/control_codes.h"

namespace {

constexpr std::uint8_t Esc = control_code::Escape;
// BEL ends a string as ST does; CAN and SUB break it off, as on a VT.
constexpr std::string_view StringEnds = "\x07\x18\x1a";
constexpr std::uint8_t StringTerminator = '\\';  // ESC \ is ST
// X10 and normal mouse reports: button, column and row, each one raw byte.
constexpr std::size_t MouseBytes = 3;
constexpr std::string_view PasteEnd = "\x1b[201~";

}  // namespace

void TReportFilter::Start(TKind kind) {
  kind_ = kind;
  escaped_ = false;
  count_ = kind == TKind::MouseBytes ? MouseBytes : 0;
}

TReportFilter::TStep TReportFilter::Take(std::uint8_t byte) {
  switch (kind_) {
    case TKind::String:
      return TakeString(byte);
    case TKind::MouseBytes:
      return --count_ == 0 ? End() : TStep::Swallowed;
    case TKind::Paste:
      return TakePaste(byte);
    case TKind::None:
      break;
  }
  return TStep::Ended;
}

TReportFilter::TStep TReportFilter::TakeString(std::uint8_t byte) {
  if (byte == Esc) {
    escaped_ = true;  // ESC ESC: still only the last one may start something
    return TStep::Swallowed;
  }
  if (escaped_) {
    const TStep step = byte == StringTerminator ? TStep::Ended : TStep::EndedAtEscape;
    End();
    return step;
  }
  if (StringEnds.find(static_cast<char>(byte)) != std::string_view::npos) return End();
  return TStep::Swallowed;
}

TReportFilter::TStep TReportFilter::TakePaste(std::uint8_t byte) {
  if (static_cast<char>(byte) == PasteEnd[count_]) {
    return ++count_ == PasteEnd.size() ? End() : TStep::Swallowed;
  }
  // No byte comes twice in the end marker, so after a mismatch only an ESC can start it.
  count_ = byte == Esc ? 1 : 0;
  return TStep::Swallowed;
}

TReportFilter::TStep TReportFilter::End() {
  kind_ = TKind::None;
  return TStep::Ended;
}
