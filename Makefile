# The two commands that matter: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
BENCH_DIR ?= build-bench
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
# Warnings as errors: on for `make test` (and so CI), off for a user's `make run`.
WERROR ?= OFF

.PHONY: deps configure build run test test-asan bench demo package package-check fuzz fuzz-build format clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	$(BUILD_DIR)/src/gui/orvex

test:
	$(MAKE) build WERROR=ON
	scripts/check-format
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)
	$(MAKE) test-asan
	$(MAKE) fuzz FUZZ_SECONDS=15
	$(MAKE) package-check WERROR=ON

# The core and window tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DORVEX_SANITIZE=ON -DORVEX_WERROR=ON \
	  -DORVEX_BUILD_GUI=ON -DORVEX_BUILD_BENCH=OFF -DORVEX_BUILD_TOOLS=OFF
	cmake --build $(ASAN_DIR) -j$(JOBS) --target orvex_core_tests orvex_gui_tests \
	  orvex_settings_tests orvex_start_stop_tests orvex_language_tests
	ctest --test-dir $(ASAN_DIR) -L "core|gui" --output-on-failure -j$(JOBS)

# The libFuzzer targets (clang, with the address and undefined-behaviour sanitizers).
fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DORVEX_FUZZ=ON -DBUILD_TESTING=OFF -DORVEX_BUILD_GUI=OFF -DORVEX_BUILD_BENCH=OFF \
	  -DORVEX_BUILD_TOOLS=OFF
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target orvex_fuzzers

# Every fuzz target for FUZZ_SECONDS on a copy of its seed corpus.
fuzz: fuzz-build
	scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR) -j$(JOBS)
	@for b in $(BENCH_DIR)/bench/*_bench; do [ -x "$$b" ] || continue; echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; done

# The Debian package build/orvex_<version>_amd64.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Installs the package, runs both programs from it and removes it again (root only).
package-check: package
	scripts/package-check $(BUILD_DIR)

demo: build
	scripts/demo $(BUILD_DIR)

# Rewrites the C++ files as .clang-format says.
format:
	scripts/check-format --fix

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BENCH_DIR) $(FUZZ_DIR)
