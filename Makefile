# Thin wrapper: install what is missing, configure, build, then run, test or benchmark.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench walk screens fuzz clean

all: build

deps:
	@scripts/deps

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/talvern

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every benchmark, then the table of each workload beside its plain form (scripts/bench-table).
bench: build
	$(BUILD)/talvern_bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json $(BENCH_ARGS)
	scripts/bench-table $(BUILD)/bench.json

# The walk by keys under Xvfb on a fresh private installation (not part of test).
walk: build
	scripts/walk $(BUILD)

# The manual's pictures of the screens, made by the program on Qt's offscreen platform, into
# docs/pictures/ (not part of test); `talvern_mkinstall share/install` then lays out the PDF.
screens: configure
	cmake --build $(BUILD) -j $(JOBS) --target talvern_screens
	$(BUILD)/talvern_screens docs/pictures

# Fuzz targets, built with clang into build-fuzz; each runs FUZZ_SECONDS, starting from the
# seeds of source/fuzz/seeds/<target>/ when there are any. Every target runs even when one
# fails; a table of the results ends the run (and stays in build-fuzz/logs/results.txt).
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/deps fuzz
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTALVERN_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	scripts/fuzz-run build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) build-fuzz
