# Two entry points: `make run` plays the game, `make test` runs every test under the sanitizers.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/asan
FUZZ_DIR := build/fuzz
# How long `make fuzz` feeds the loader, in seconds; the corpus it grows stays in $(FUZZ_DIR).
FUZZ_SECONDS ?= 120
export CCACHE_BASEDIR := $(CURDIR)

# Where `make install` puts the game; `make install PREFIX=$$HOME/.local` installs for one user.
PREFIX ?= /usr/local

.PHONY: run test build deps bench sim clean fuzz install

deps:
	@scripts/install-deps

$(RELEASE_DIR)/build.ninja: | deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

# Only what playing needs: the game, the headless runner and the pictures; tests build under `make test`.
build: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target xingli xingli-sim assets

run: build
	@scripts/run-game $(RELEASE_DIR)/bin/xingli

install: build
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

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

# The save file's fuzz target under clang's libFuzzer with ASan and UBSan, at the lowest priority: the
# machine's cores are shared. The seed corpus in tests/fuzz is copied, never written to.
$(FUZZ_DIR)/build.ninja: | deps
	@scripts/install-fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DXL_FUZZ=ON -DXL_BUILD_BENCH=OFF

fuzz: $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target save_fuzz save_values_fuzz
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/findings
	cp -n tests/fuzz/corpus/* $(FUZZ_DIR)/corpus/
	nice -n 19 $(FUZZ_DIR)/bin/save_fuzz -dict=tests/fuzz/save.dict -max_total_time=$(FUZZ_SECONDS) \
		-artifact_prefix=$(FUZZ_DIR)/findings/ -print_final_stats=1 $(FUZZ_DIR)/corpus

clean:
	rm -rf build
