# Thin front to CMake. `make play` and `make test` are the two commands a newcomer needs.
.PHONY: play test build debug bench shots devserver format format-check setup clean

JOBS ?= $(shell nproc)

setup:
	@tools/setup

build: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

debug: setup
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

play: build
	./build/release/tarvolin $(ARGS)

test: debug
	@ctest --preset debug

bench: build
	SDL_VIDEODRIVER=offscreen ./build/release/bench/tarvolin-bench

shots: build
	TARVOLIN_SHOTS_DIR=build/shots ./build/release/tests/tarvolin-shots

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
