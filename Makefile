# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test deps build bench clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset dev >/dev/null
	cmake --build build/dev -j $(JOBS) --target teskqd

run: build
	build/dev/src/teskqd

test: deps
	scripts/check-format
	cmake --preset ci >/dev/null
	cmake --build build/ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)
	cmake --preset sanitize >/dev/null
	cmake --build build/sanitize -j $(JOBS) --target tesk_core_tests tesk_gui_tests
	ctest --preset sanitize -j $(JOBS)
	cmake --preset fuzz >/dev/null
	cmake --build build/fuzz -j $(JOBS)
	ctest --preset fuzz -j $(JOBS)

bench: deps
	cmake --preset dev >/dev/null
	cmake --build build/dev -j $(JOBS)
	for b in build/dev/bench/bench_*; do $$b; done

clean:
	rm -rf build
