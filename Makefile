# The two commands of the README: `make run` and `make test`. Each installs
# what is missing (Debian 12 packages) and then builds.

PACKAGES := qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6svg6 libgl-dev cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev nlohmann-json3-dev libsodium-dev \
            fonts-dejavu-core fonts-liberation poppler-utils
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: run test install deps build-release build-test clean

# Installs the Debian packages of $(1) that are missing.
define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

build-release: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF
	cmake --build build/release -j $(JOBS)

run: build-release
	./build/release/src/app/velmora

# The program, velmora-cli, the desktop menu entry and the icon, under
# CMake's prefix (PREFIX=... to choose another).
install: build-release
	$(SUDO) cmake --install build/release $(if $(PREFIX),--prefix $(PREFIX))

# Tests are built with AddressSanitizer and UndefinedBehaviorSanitizer, so
# every run also hunts memory faults.
build-test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build

# Fuzzing: the readers' libFuzzer targets built with clang in build/fuzz
# (core libraries only), each run for FUZZ_SECONDS on a working copy of
# its corpus (fuzz/corpus). Installs clang and its fuzzer runtime if missing.
FUZZ_SECONDS ?= 60
FUZZ_PACKAGES := clang libclang-rt-14-dev cmake ninja-build pkg-config libsodium-dev
.PHONY: fuzz
fuzz:
	$(call install_missing,$(FUZZ_PACKAGES))
	CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF
	cmake --build build/fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) sh fuzz/run.sh build/fuzz
