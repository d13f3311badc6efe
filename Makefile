# The commands of the README and of HACKING.md. Each first installs whatever Debian packages are
# missing.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

.PHONY: play test build deps clean fuzz lint

play: build
	./build/blackjack

test: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset release -j $(JOBS)
	ctest --preset asan -j $(JOBS)

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target blackjack

deps:
	./scripts/install-deps

# Each libFuzzer target for FUZZ_SECONDS in FUZZ_JOBS processes; prints their executions and
# what they found.
fuzz:
	./scripts/install-deps fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) ./scripts/run-fuzzers

# clang-tidy with .clang-tidy on every source of src/, through the release build's compile database.
lint:
	./scripts/install-deps lint
	cmake --preset release
	JOBS=$(JOBS) ./scripts/lint

clean:
	rm -rf build build-debug build-asan build-fuzz
