# Thin front to CMake. `make play` and `make test` are the two commands a newcomer needs.
.PHONY: play test build debug bench shots campaign sweep monkey tidy devserver savecheck fuzz format format-check setup clean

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

# The stand-in game server with sample players on 127.0.0.1:8780; play against it with
# make play ARGS="--server http://127.0.0.1:8780".
devserver: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target tarvolin-devserver
	./build/release/tarvolin-devserver $(ARGS)

bench: build
	SDL_VIDEODRIVER=offscreen ./build/release/bench/tarvolin-bench

shots: build
	TARVOLIN_SHOTS_DIR=build/shots ./build/release/tests/tarvolin-shots

# Every campaign level won in order by touches in the real game.
campaign: build
	./build/release/tests/tarvolin-campaign

# Every action of every settled state with second inputs in its window and its replies held,
# failed and swapped, in 8 processes: make sweep SWEEP_ARGS="--every 40" runs a share of it.
SWEEP_PROCS ?= 8
sweep: build
	@tests/sweep/run $(SWEEP_PROCS) -- $(SWEEP_ARGS)

# The real game played at random under the sanitizers, one seed after another, offline and then
# logged in against the stand-in server with faults: make monkey SEEDS="1 2 3" FRAMES=20000.
# The long run: make monkey SEEDS="$$(seq 1 40)" FRAMES=100000 MONKEY_ARGS=--go-on
SEEDS ?= 1 2 3
FRAMES ?= 20000
MODES ?= offline online
MONKEY_ARGS ?=
monkey: debug
	@for mode in $(MODES); do for seed in $(SEEDS); do \
		build/sanitize/monkey --seed $$seed --frames $(FRAMES) $$([ $$mode = online ] && echo --online) $(MONKEY_ARGS) || exit 1; \
	done; done

# clang-tidy's bug-prone and performance checks (.clang-tidy) over the project's own code; any
# finding fails (.clang-tidy makes every warning an error). It installs clang-16 and clang-tidy-16
# (tools/packages-tidy.txt) when they are missing.
tidy:
	@tools/setup tidy
	@command -v clang-tidy-16 >/dev/null || { echo "make tidy needs Debian's clang-16 and clang-tidy-16"; exit 1; }
	@cmake --preset tidy >/dev/null
	@run-clang-tidy-16 -clang-tidy-binary clang-tidy-16 -p build/tidy -quiet -j $(JOBS) 'src/|tools/|tests/|bench/'

# The game killed and its disk filled while it saves, 200 times: 100 times while it saves a
# settings change, 100 times while it saves a won level; the record must survive each.
savecheck: build
	tools/savecheck/savecheck 100 4 settings
	tools/savecheck/savecheck 100 4 win

# Each reader of saves, levels, the configuration and the server's replies fuzzed for ten minutes.
# It installs clang-16 and libclang-rt-16-dev (tools/packages-fuzz.txt) when they are missing.
fuzz:
	@tools/setup fuzz
	fuzz/run 600

format:
	@git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
