#pragma once

// BLACKJACK_ASAN is defined in a build under AddressSanitizer, by gcc's spelling or clang's.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLACKJACK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BLACKJACK_ASAN 1
#endif
