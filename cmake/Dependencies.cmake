# Every dependency comes from Debian's packages (tools/install-deps.sh).
find_package(PkgConfig REQUIRED)
# Debian's BulletConfig.cmake is broken; pkg-config gives a usable target.
pkg_check_modules(BT REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(SDL2 CONFIG REQUIRED)
find_package(OpenAL REQUIRED)
find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(Threads REQUIRED)
if(RK_BUILD_TESTS)
	find_package(GTest REQUIRED)
endif()
