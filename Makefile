# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two commands of the README: `make run` sets up, builds and starts the game;
# `make test` sets up, builds and runs every test. `make deb` builds the Debian package.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: setup build run test deb clean

setup:
	./scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/syrokot

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

deb: setup
	./scripts/deb.sh $(BUILD)-deb $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-deb
