# The commands of the README, and the measurements. Each first installs whatever Debian packages
# it needs and lacks.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
export JOBS
PREFIX ?= /usr/local

FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

# make test builds and tests PRESET and its sanitizers' build: release and asan, or under CI (or
# with PRESET=ci) ci and ci-asan, where warnings are errors.
PRESET ?= $(if $(CI),ci,release)
ASAN_PRESET := $(if $(filter ci,$(PRESET)),ci-asan,asan)
# and then the Windows build's tests under wine: windows, or windows-ci (build-windows-ci).
WINDOWS_PRESET := $(if $(filter ci,$(PRESET)),windows-ci,windows)
# Every C++ file of the project, for the format check.
CXX_FILES = $(shell find src tests bench tools fuzz -name '*.cpp' -o -name '*.h')

.PHONY: help play test windows windows-deps format-check bench build install uninstall package keys sizes screenshot deps test-deps package-deps clean fuzz lint
# Plain `make` builds the game and nothing else; `make help` lists the targets, from the "## "
# after each.
.DEFAULT_GOAL := build

help: ## this list
	@awk -F ':.*## ' '/^[a-z-]+:.*## / { printf "make %-13s %s\n", $$1, $$2 }' $(firstword $(MAKEFILE_LIST))

play: build ## build the game and start it
	@./build/blackjack

# Each preset's workflow (configure, build, test: CMakePresets.json) after the format check. A line
# as each stage starts; the builds show only what the compiler says beside it; the tests every
# 20 s the ones still running, and a line of counts for each preset, or the output of any test
# that fails. The Windows stage runs whatever the Linux one found; the last line names what failed.
test: test-deps ## the format check, the builds and every test (PRESET=ci: warnings as errors)
	@echo "make test: the format check"
	@$(MAKE) --no-print-directory format-check
	@failed=""; \
	  ./scripts/run-tests $(PRESET) $(ASAN_PRESET) || failed="the Linux suites"; \
	  ./scripts/run-tests $(WINDOWS_PRESET) || failed="$${failed:+$$failed and }the Windows suite"; \
	  if [ -n "$$failed" ]; then echo "make test: $$failed failed (their lines above)"; exit 1; fi

# The Windows build, cross-built with mingw-w64: build-windows/blackjack.exe, the tests' seeded
# blackjack-seeded.exe, and the zip (a folder with blackjack.exe, README.txt, LICENSE.txt); prints
# the zip's path.
windows: windows-deps ## the Windows game and its zip, cross-built with mingw-w64
	@./scripts/build windows blackjack blackjack-seeded
	@cpack --config build-windows/CPackConfig.cmake -B build-windows >/dev/null
	@ls build-windows/blackjack-*.zip

format-check: ## clang-format --dry-run on every C++ file
	@clang-format --dry-run -Werror $(CXX_FILES)

# Measurements, printed as Markdown tables; no figure here is a test. BEFORE=folder: the build
# folder of an earlier version of the game, measured side by side with this one. The programs
# measured get the same environment either way (make puts BEFORE in it), as their instructions
# move with its size.
bench: test-deps ## the measurements, as Markdown tables (BEFORE=folder: an earlier build beside)
	@echo "Measured on $$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
	  "$$(nproc) cores, load $$(cut -d ' ' -f 1 /proc/loadavg), $$(date -u '+%Y-%m-%d %H:%M UTC')."
	@echo
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) >build/bench-build.log || (cat build/bench-build.log; false)
	@./build/screen_bench
	@echo
	@env -u BEFORE -u MAKEOVERRIDES MAKEFLAGS= BLACKJACK_BENCH_BEFORE="$(BEFORE)" ./build/terminal_cost

# The game alone: no test framework needed. Quiet unless it fails, as the game's screen follows.
build: deps ## the game alone, build/blackjack (the default)
	@cmake --preset game --log-level=WARNING >/dev/null
	@log=$$(cmake --build --preset game -j $(JOBS) --target blackjack 2>&1) || \
	  { printf '%s\n' "$$log"; exit 1; }

# What make built, under PREFIX and under DESTDIR when it is set (for staging), built first only
# when nothing is; the game in PREFIX/games, as Debian has games. Root leaves no file of its own
# in another user's tree (see the script).
install: deps ## install the game in PREFIX/games (/usr/local/games), its menu entry, manual, documents
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" ./scripts/install-game

# Removes what make install put under this PREFIX and DESTDIR from this tree: its files, and the
# folders it made (DESTDIR's and those above PREFIX too) that are empty then.
uninstall: ## remove what make install put under this PREFIX and DESTDIR
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" ./scripts/install-game --uninstall

# build-package/blackjack_VERSION_ARCH.deb, with the game in /usr/games as Debian has it; the same
# bytes each time from the same sources. Prints the package's path.
package: package-deps ## the Debian package, build-package/blackjack_VERSION_ARCH.deb
	@./scripts/package build-package

# Rewrites the list of keys that act as letters in README.md and the manual page, and says
# whether that changed either.
keys: test-deps ## rewrite the lists of keys in README.md and the manual page
	@./scripts/build release key_list
	@./scripts/note-changes README.md man/blackjack.6 -- \
	  ./build/key_list write README.md man/blackjack.6

# Rewrites the sizes of the Linux and Windows games in README.md, from both built anew: the
# Windows game alone, as make windows would also make its zip and print the zip's path.
sizes: build windows-deps ## rewrite the sizes of the games in README.md
	@./scripts/build windows blackjack
	@./scripts/sizes write README.md build/blackjack build-windows/blackjack.exe

# Redraws the README's picture of the table from the game itself, and says whether it changed.
screenshot: test-deps ## redraw doc/table.svg from the game
	@./scripts/build release screenshot
	@./scripts/note-changes doc/table.svg -- ./build/screenshot doc/table.svg

deps: ## install the Debian packages that building and playing need
	@./scripts/install-deps

test-deps: ## install the Debian packages that the tests need too
	@./scripts/install-deps --test

package-deps: ## install the Debian packages that the package needs
	@./scripts/install-deps --package

windows-deps: ## install mingw-w64, wine and what else the Windows build needs
	@./scripts/install-deps --windows

# Each libFuzzer target for FUZZ_SECONDS in FUZZ_JOBS processes; prints their executions and
# what they found.
fuzz: ## each fuzzer for FUZZ_SECONDS (60) in FUZZ_JOBS (1) processes
	@./scripts/install-deps --fuzz
	@./scripts/build fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) ./scripts/run-fuzzers

# clang-tidy with .clang-tidy (the naming rules among its checks) on every C++ source the Linux
# build compiles: src/, tests/, fuzz/, bench/ and tools/.
lint: ## clang-tidy on every C++ source the Linux build compiles
	@./scripts/install-deps --lint
	@cmake --preset release --log-level=WARNING >/dev/null
	@./scripts/lint

# build/install-lists stays: make uninstall needs it for as long as what it lists is installed.
clean: ## remove every build folder, but make install's lists of what it installed
	@[ ! -d build ] || find build -mindepth 1 -maxdepth 1 ! -name install-lists -exec rm -rf {} +
	@rmdir build 2>/dev/null || true
	@rm -rf build-debug build-asan build-ci build-ci-asan build-fuzz build-package \
	  build-windows build-windows-ci

# Runs the game in every terminal that tests/terminals/ knows, installing them, and writes the
# table of what each did, doc/terminals.md; says whether that changed it.
.PHONY: terminals
terminals: ## the game in every real terminal that the tests know, and doc/terminals.md anew
	@./scripts/install-deps --terminals
	@./scripts/build release real_terminal_tests marked_game raw_bytes terminal_probe
	@./scripts/note-changes doc/terminals.md -- ./scripts/terminal-table doc/terminals.md
