# The two commands of the README, and the measurements. Each first installs whatever Debian
# packages are missing.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test bench build deps clean screenshot

play: build
	./build/blackjack

test: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset release -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Measurements, printed as Markdown tables; no figure here is a test.
bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) >build/bench-build.log || (cat build/bench-build.log; false)
	@./build/screen_bench
	@echo
	@./build/terminal_cost

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target blackjack

# Redraws the README's picture of the table from the game itself.
screenshot: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target screenshot
	./build/screenshot doc/table.svg

deps:
	./scripts/install-deps

clean:
	rm -rf build build-debug build-asan
