# The two commands of the README. Both first install whatever Debian packages are missing.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build deps clean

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

clean:
	rm -rf build build-debug build-asan
