# The front door. CMake does the building (CMakePresets.json); this installs what is missing and calls it.

FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc)

BUILD_PACKAGES := g++ cmake ninja-build
SOURCES = $(shell find Velmoran platform host tests bench fuzz examples -name '*.cpp' -o -name '*.h' 2>/dev/null)

# $(call need,PACKAGES)
need = @cmake/need-packages $(1)
# $(call build,PRESET[,TARGETS])
build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) -j $(JOBS) $(if $(2),--target $(2))

.PHONY: all sanitize test test-package demo bench fuzz lint format check-format clean
.NOTPARALLEL:

all:
	$(call need,$(BUILD_PACKAGES))
	$(call build,release)

sanitize:
	$(call need,$(BUILD_PACKAGES) libgtest-dev libgmock-dev)
	$(call build,sanitize,plexor)

test: sanitize
	$(call build,sanitize)
	ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure

# Installs the package, and builds and runs programs outside the tree against it.
test-package: all
	rm -rf build/package
	cmake --install build/release --prefix build/package/prefix >/dev/null
	cmake -S tests/package -B build/package/client -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/package/prefix >/dev/null
	cmake --build build/package/client
	ctest --test-dir build/package/client --output-on-failure

demo: all
	@mkdir -p build/demo
	build/release/bin/plexor examples/bracket.plx --out build/demo
	@echo "The pictures are in build/demo/:" && ls build/demo

bench:
	$(call need,$(BUILD_PACKAGES) libbenchmark-dev)
	$(call build,release,plexor_bench)
	build/release/bin/plexor_bench $(BENCH_FLAGS)

fuzz:
	$(call need,$(BUILD_PACKAGES) clang libclang-rt-dev)
	$(call build,fuzz)
	fuzz/run build/fuzz $(FUZZ_SECONDS) $(JOBS)

lint: check-format
	$(call need,$(BUILD_PACKAGES) clang-tidy)
	cmake --preset release --log-level=WARNING >/dev/null
	run-clang-tidy -quiet -j $(JOBS) -p build/release '/(Velmoran|platform|host)/.*\.cpp$$'

format:
	$(call need,clang-format)
	@clang-format -i $(SOURCES)

check-format:
	$(call need,clang-format)
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
