#pragma once

#include <sys/types.h>
#include <termios.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/file_descriptor.h"
#include "e2e/vterm_cell.h"
#include "e2e/vterm_input.h"

struct VTerm;
struct VTermScreen;

// A program started in a pseudo-terminal, its output fed into libvterm so that a test can read
// the screen back as a person would see it: characters, colours, the cursor.
class TPtySession {
 public:
  struct TOptions {
    int Columns = 80;
    int Rows = 28;
    std::string Term = "xterm-256color";
    std::string Locale = "C.UTF-8";
    // Set after TERM and the locale: "NAME=value" sets a variable, a bare "NAME" unsets it.
    std::vector<std::string> Environment = {};
    // Run as a job of its own in the foreground, as a shell with job control starts it, so that
    // a stop signal really stops it (a session leader is never stopped). The shell in miniature
    // that leads the session then does what a shell does when its job stops: it takes the
    // terminal back, with the modes it had at the start.
    bool Job = false;
    // Start with SIGTSTP ignored, as a shell without job control does.
    bool StopIgnored = false;
    // The size the terminal reports to the program, when it is not the screen's (0: the same).
    int ReportedColumns = 0;
    int ReportedRows = 0;
    // The terminal reports no size at all (0x0), as some serial lines and odd terminals do.
    bool ReportsNoSize = false;
    // The address space the program may take (RLIMIT_AS), in MiB; 0: as much as ours.
    long AddressSpaceMiB = 0;
    // Standard input on a terminal of its own, which Send writes to.
    bool SeparateInput = false;
    // The terminal's file description left non-blocking, as an earlier program may leave it.
    bool NonBlocking = false;
  };

  using TCell = TVtermCell;

  TPtySession(const std::vector<std::string>& argv, const TOptions& options);
  ~TPtySession();
  TPtySession(const TPtySession&) = delete;
  TPtySession& operator=(const TPtySession&) = delete;

  void Send(std::string_view bytes);
  // Waits until the program is waiting for a key again (the next marker); false on a time-out or
  // when the program ended first.
  bool WaitIdle(int timeoutMillis = 10000);
  // Pumps output for a while without waiting for a marker.
  void Pump(int millis);
  void Resize(int columns, int rows);
  // Only the size the terminal reports changes, not the screen read back.
  void ReportSize(int columns, int rows);
  void Signal(int signal);
  // The job's process group gets the signal (with the job option).
  void SignalJob(int signal);
  // Whether the job is stopped and the shell has taken the terminal back; the shell's fg: the
  // terminal to the job, and the job continued; the shell's kill: SIGTERM, then SIGCONT.
  bool JobStopped() const;
  void ContinueJob();
  void KillJob();
  // The first process that the program started: the job under the shell, or -1.
  pid_t FirstChild() const;
  // Flow control on the program's terminal (tcflow): its output stops until it is let go.
  void StallOutput(bool stalled);
  // Bytes typed that the terminal holds for a reader (whole lines, in canonical mode).
  int PendingInput();
  // Closes our side of the terminal, as a closed terminal window does.
  void Hangup();
  // Waits for the program to end; its exit status, 128 + the signal for a killed program, or -1
  // on a time-out.
  int WaitExit(int timeoutMillis = 10000);
  // The same, reading nothing of the output, so that a full terminal stays full.
  int WaitExitUnread(int timeoutMillis);
  pid_t Pid() const { return child_; }
  // Bytes the program has written that nobody has read yet.
  int Unread() const;
  // The modes of the terminal that standard output (or input) is on.
  termios OutputModes() const;
  termios InputModes() const;

  std::string Row(int row) const;  // 1-based, trailing blanks removed
  TCell CellAt(int column, int row) const;
  int CursorColumn() const { return cursorColumn_; }
  int CursorRow() const { return cursorRow_; }
  bool CursorVisible() const { return cursorVisible_; }
  bool AltScreen() const { return altScreen_; }
  const std::string& Output() const { return output_; }
  // The program's peak resident memory in KiB, known once WaitExit has seen it end; 0 before.
  long PeakResidentKilobytes() const { return peakKilobytes_; }

 private:
  bool ReadOnce(int timeoutMillis);  // false at the end of output
  [[noreturn]] static void RunChild(const std::vector<std::string>& argv, const TOptions& options);
  bool Reap();  // true once the program has ended
  void CountMarkers();
  int Slave();  // the terminal's own side, opened on first use

  struct TVTermFree {
    void operator()(VTerm* vterm) const;
  };

  pid_t child_ = -1;
  TFileDescriptor master_;
  TFileDescriptor inputMaster_;  // the separate input terminal's, or none
  TFileDescriptor slave_;
  bool exited_ = false;
  int status_ = -1;
  long peakKilobytes_ = 0;
  std::unique_ptr<VTerm, TVTermFree> vterm_;
  std::optional<TVtermInput> input_;  // into vterm_
  VTermScreen* screen_ = nullptr;
  std::string output_;
  std::size_t scanned_ = 0;
  std::size_t idleSeen_ = 0;
  std::size_t idleTaken_ = 0;
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
  bool cursorVisible_ = true;
  bool altScreen_ = false;
};

// The palette index that a terminal of 16 or more colours shows for PC colour pc.
int TerminalIndex(int pc);

// The processor time that a process has used so far, in milliseconds, or -1.
long CpuMillis(pid_t pid);

// Path of a program that the build made.
std::string BuiltProgram(const std::string& name);
