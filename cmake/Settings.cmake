# Build settings with development defaults; a settings file can override them at run time.
set(KEL_APP_VERSION "1.0.0" CACHE STRING "App version name")
