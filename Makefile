# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two commands of the README: `make run` sets up what building and playing need, builds and
# starts the game; `make test` sets up the test tools as well, builds the game and its tests and
# runs every test but the two builds of the Debian package, which `make test-package` runs. `make
# deb` builds the Debian package, with MAINTAINER="Name <address>" as its maintainer when given.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
MAINTAINER ?=

.PHONY: setup setup-package setup-tests build run test build-tests test-package deb clean

setup:
	./scripts/setup.sh
setup-package:
	./scripts/setup.sh --package
setup-tests:
	./scripts/setup.sh --tests

# The tests are built where their libraries are (CMakeLists.txt); make test asks for them.
build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/syrokot

build-tests: setup-tests
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The package tests compile the game twice more, so they are a command of their own.
test: build-tests
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE package
test-package: build-tests
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L package

deb: export SYROKOT_PACKAGE_MAINTAINER = $(MAINTAINER)
deb: setup-package
	./scripts/deb.sh $(BUILD)-deb $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-deb
