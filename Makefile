# One entry point for every build: the host tree (zorpack, native tests),
# the sanitizer tree (native tests under ASan/UBSan, fuzz targets) and the
# win32 tree (the program, Windows tests under Wine, zorpack.exe).

JOBS ?= $(shell nproc)
BUILD := build
CMAKE_FLAGS := -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release
# A case that hangs fails after this long instead of holding the whole run.
CTEST := ctest --output-on-failure -j $(JOBS) --timeout 600

.PHONY: all deps host sanitize win32 test test-host test-sanitize test-win32 demo bench clean

all: host win32

deps:
	@tools/bootstrap

$(BUILD)/host/Makefile: | deps
	cmake -S . -B $(BUILD)/host $(CMAKE_FLAGS)

$(BUILD)/sanitize/Makefile: | deps
	cmake -S . -B $(BUILD)/sanitize $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DZOR_SANITIZE=ON -DZOR_FUZZ=ON -DZOR_OUT=$(CURDIR)/$(BUILD)/sanitize/out

$(BUILD)/win32/Makefile: | deps
	cmake -S . -B $(BUILD)/win32 $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake

host: $(BUILD)/host/Makefile
	cmake --build $(BUILD)/host -j $(JOBS)

sanitize: $(BUILD)/sanitize/Makefile
	cmake --build $(BUILD)/sanitize -j $(JOBS)

win32: $(BUILD)/win32/Makefile
	cmake --build $(BUILD)/win32 -j $(JOBS)

test-host: host
	cd $(BUILD)/host && $(CTEST)

test-sanitize: sanitize
	cd $(BUILD)/sanitize && $(CTEST)

test-win32: win32 host
	cd $(BUILD)/win32 && $(CTEST)

test: test-host test-sanitize test-win32

demo: host win32
	@tools/demo

bench: host win32
	@tests/bench/run

clean:
	rm -rf $(BUILD) out
