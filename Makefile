# Two entry points: `make run` plays the game, `make test` runs every test under the sanitizers.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/asan
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: run test build deps bench sim clean

deps:
	@scripts/install-deps

$(RELEASE_DIR)/build.ninja: | deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

# Only what playing needs: the game, the headless runner and the pictures; tests build under `make test`.
build: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target xingli xingli-sim assets

run: build
	@scripts/run-game $(RELEASE_DIR)/bin/xingli

$(TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DXL_SANITIZE=ON

test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target xingli-bench
	$(RELEASE_DIR)/bin/xingli-bench

sim: build
	$(RELEASE_DIR)/bin/xingli-sim --new 测试 --weeks 48

clean:
	rm -rf build
