# make run  - install what is missing, build, and start the game
# make test - install what is missing, build, and run every test (and the engine tests under sanitizers)
BUILD ?= build
JOBS  ?= $(shell nproc)
# Warnings fail the build in CI (which sets CI=true); a developer's build only shows them, also
# with CI=false or any other value.
WERROR ?= $(if $(filter true,$(CI)),ON,OFF)

.PHONY: setup build run test bench clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/vantrelle

test: build
	bash scripts/check_layers.sh $(BUILD)
	JOBS=$(JOBS) WERROR=$(WERROR) bash tests/sanitize/run.sh
	JOBS=$(JOBS) WERROR=$(WERROR) bash tests/fuzz/run.sh
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: setup
	bash bench/run.sh

clean:
	rm -rf $(BUILD)
