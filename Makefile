# The two commands of the README. Both first install whatever Debian packages are missing.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

FUZZ_SECONDS ?= 60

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

# Each libFuzzer target for FUZZ_SECONDS; prints their executions and what they found.
fuzz:
	./scripts/install-deps fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) ./scripts/run-fuzzers

clean:
	rm -rf build build-debug build-asan build-fuzz
