# make run  - install what is missing, build, and start the game
# make test - install what is missing, build, and run every test
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: setup build run test bench clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/vantrelle

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) bash tests/fuzz/run.sh

bench: setup
	bash bench/run.sh

clean:
	rm -rf $(BUILD)
