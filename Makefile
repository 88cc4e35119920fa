# The two commands of the README: `make run` and `make test`. Each installs
# what is missing (Debian 12 packages) and then builds.

PACKAGES := qt6-base-dev libqt6svg6 libgl-dev cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev nlohmann-json3-dev libsodium-dev \
            fonts-dejavu-core fonts-liberation
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: run test install deps build-release build-test clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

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
