# The front door. `make play` opens the game; `make test` installs what is
# missing, builds from scratch and runs every test.
.PHONY: deps build play test bench demo content-check clean

JOBS ?= $(shell nproc)
RELEASE_BIN := build/release/quorvel

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)

build/release/build.ninja:
	@cmake --preset release >/dev/null

release: deps build/release/build.ninja
	@cmake --build --preset release -j $(JOBS)

play: deps
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	echo "No display found: 'make play' needs a desktop session."; \
	echo "Run 'make demo' instead: the bot plays headless and writes screenshots to build/demo/."; \
	exit 1; \
	fi
	@$(MAKE) --no-print-directory release
	@$(RELEASE_BIN) play

demo: deps
	@$(MAKE) --no-print-directory release
	@bash scripts/demo.sh $(RELEASE_BIN) build/demo

test: deps
	@cmake --preset ci >/dev/null
	@cmake --build --preset ci -j $(JOBS)
	@bash scripts/run-tests.sh build/ci

bench: deps
	@cmake --preset release -DQUORVEL_BUILD_BENCH=ON >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@bash scripts/run-bench.sh build/release

clean:
	@rm -rf build
