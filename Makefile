# The commands that matter: `make run`, `make check` and `make test`. Each installs what is
# missing first, and each build lives in a folder of its own, so that running one never
# rebuilds another's:
#   build/        make run, make demo, make package: the programs, no tests (warnings allowed)
#   build-check/  make check and make test: everything but the benchmarks, warnings as errors
#   build-san/    make test-asan, make fuzz (and so make test): clang, ASan + UBSan, libFuzzer
#   build-bench/  make bench: an optimized build of the benchmarks
# ccache, when installed (install-deps installs it), keeps a second build of a file cheap.
RUN_DIR ?= build
CHECK_DIR ?= build-check
SAN_DIR ?= build-san
BENCH_DIR ?= build-bench
# The folder `make package` builds the .deb in; `make test` packages its own build.
PACKAGE_DIR ?= $(RUN_DIR)
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

# A new build folder gets Ninja when it is installed (install-deps installs it): unlike make, it
# compiles a library's sources while the libraries beneath it are still being linked. A folder
# made before keeps its generator.
GENERATOR = $(if $(wildcard $(1)/CMakeCache.txt),,$(if $(shell command -v ninja),-G Ninja))

RUN_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_WERROR=OFF -DBUILD_TESTING=OFF \
  -DORVEX_BUILD_BENCH=OFF
# The test builds compile each target's sources in batches (one compiler run parses the Qt,
# gtest and fmt headers once for several files) and without debug information, which only a
# debugger needs. A name that two files of a target both keep in their anonymous namespace then
# collides, and the build says which (see README, "Building and testing").
CHECK_FLAGS = -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DORVEX_WERROR=ON -DBUILD_TESTING=ON -DORVEX_BUILD_BENCH=OFF -DCMAKE_UNITY_BUILD=ON
# One clang build serves the sanitized tests and the fuzz targets: the sources are compiled with
# libFuzzer's coverage hooks and the sanitizers, and only tests/fuzz links libFuzzer's main.
# Line tables are enough for the sanitizers' reports to name file and line.
SAN_FLAGS = -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DORVEX_SANITIZE=ON -DORVEX_FUZZ=ON \
  -DORVEX_WERROR=ON -DBUILD_TESTING=ON -DORVEX_BUILD_GUI=ON -DORVEX_BUILD_BENCH=OFF \
  -DORVEX_BUILD_TOOLS=OFF -DCMAKE_UNITY_BUILD=ON
# The tests of the core and gui labels that run under the sanitizers.
SAN_TESTS = orvex_core_tests orvex_gui_tests orvex_settings_tests orvex_start_stop_tests \
  orvex_language_tests

.PHONY: deps format-check run check test test-asan san-build fuzz bench demo package \
  package-check format clean

deps:
	scripts/install-deps

# Before anything is compiled: the formatting, and no catch block that swallows what it caught.
format-check: deps
	scripts/check-format
	scripts/check-catches

# Only the two programs: no tests, no benchmarks, no stand-in.
run: deps
	cmake -S . -B $(RUN_DIR) $(call GENERATOR,$(RUN_DIR)) $(RUN_FLAGS)
	cmake --build $(RUN_DIR) -j$(JOBS) --target orvex orvex-cli
	$(RUN_DIR)/src/gui/orvex

# The quick loop: the programs, the core tests and the integration tests.
check: deps
	cmake -S . -B $(CHECK_DIR) $(call GENERATOR,$(CHECK_DIR)) $(CHECK_FLAGS)
	cmake --build $(CHECK_DIR) -j$(JOBS) --target orvex orvex-cli orvex_core_tests \
	  orvex_integration_tests
	ctest --test-dir $(CHECK_DIR) -L "core|integration" --output-on-failure -j$(JOBS)

# What CI runs (.ci/run): the formatting before anything is compiled, every test of the main
# build, the package made from that build, then the sanitized tests and the fuzz targets.
test: format-check
	cmake -S . -B $(CHECK_DIR) $(call GENERATOR,$(CHECK_DIR)) $(CHECK_FLAGS)
	cmake --build $(CHECK_DIR) -j$(JOBS)
	ctest --test-dir $(CHECK_DIR) --output-on-failure -j$(JOBS)
	$(MAKE) package-check PACKAGE_DIR=$(CHECK_DIR)
	$(MAKE) test-asan
	$(MAKE) fuzz FUZZ_SECONDS=15

san-build: deps
	cmake -S . -B $(SAN_DIR) $(call GENERATOR,$(SAN_DIR)) $(SAN_FLAGS)
	cmake --build $(SAN_DIR) -j$(JOBS) --target $(SAN_TESTS) orvex_fuzzers

# The core and window tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: san-build
	ctest --test-dir $(SAN_DIR) -L "core|gui" --output-on-failure -j$(JOBS)

# Every fuzz target for FUZZ_SECONDS on a copy of its seed corpus.
fuzz: san-build
	scripts/run-fuzzers $(SAN_DIR) $(FUZZ_SECONDS) $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) $(call GENERATOR,$(BENCH_DIR)) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BENCH_DIR) -j$(JOBS)
	@for b in $(BENCH_DIR)/bench/*_bench; do [ -x "$$b" ] || continue; echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; done

# The Debian package $(PACKAGE_DIR)/orvex_<version>_amd64.deb; in a folder already built, only
# what is missing is built.
package: deps
	cmake -S . -B $(PACKAGE_DIR) $(call GENERATOR,$(PACKAGE_DIR)) $(if $(filter $(CHECK_DIR),$(PACKAGE_DIR)),$(CHECK_FLAGS),$(RUN_FLAGS))
	cmake --build $(PACKAGE_DIR) -j$(JOBS) --target orvex orvex-cli orvex_package_files
	cd $(PACKAGE_DIR) && cpack -G DEB

# Installs the package, runs both programs from it and removes it again (root only).
package-check: package
	scripts/package-check $(PACKAGE_DIR)

# The window against the local PVGIS stand-in, in the folder of `make run`.
demo: deps
	cmake -S . -B $(RUN_DIR) $(call GENERATOR,$(RUN_DIR)) $(RUN_FLAGS)
	cmake --build $(RUN_DIR) -j$(JOBS) --target orvex pvgis-standin
	scripts/demo $(RUN_DIR)

# Rewrites the C++ files as .clang-format says.
format: deps
	scripts/check-format --fix

clean:
	rm -rf $(RUN_DIR) $(CHECK_DIR) $(SAN_DIR) $(BENCH_DIR)
