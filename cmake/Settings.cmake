# Build settings with development defaults. Client keys and addresses are compiled into a generated header
# (app/settings/BuildSettings.h in the build tree) and can be overridden at run time by a JSON settings file
# (see app/settings/AppSettings.h). A real build sets them with -D...; the defaults only serve development.
set(KEL_APP_VERSION "1.0.0" CACHE STRING "App version name")
set(KEL_AD_SDK_KEY "DevelopmentAdSdkKey-000000000000000000000000000000000000000000000000000000000000000000"
    CACHE STRING "Ad-mediation SDK key")
set(KEL_AD_BANNER_ID "0000000000000b01" CACHE STRING "Banner ad unit id")
set(KEL_AD_INTERSTITIAL_ID "0000000000000a02" CACHE STRING "Interstitial ad unit id")
set(KEL_AD_REWARD_ID "0000000000000c03" CACHE STRING "Rewarded-video ad unit id")
set(KEL_ATTRIBUTION_API_KEY "DEVELOPMENT0ATTRIBUTION0KEY00000" CACHE STRING "Install-attribution API key")
set(KEL_TERMS_URL "https://example.com/terms" CACHE STRING "Address of the terms page")
set(KEL_PRIVACY_POLICY_URL "https://example.com/privacy" CACHE STRING "Address of the privacy page")
set(KEL_MASTER_HOST_ROOT "file://${PROJECT_BINARY_DIR}/masterhost/" CACHE STRING
    "Root URL of the master-data host, ending in /")
set(KEL_MASTER_SCRAMBLE_BYTE "90" CACHE STRING "Scramble byte of the master-data files (0..255)")
set(KEL_DB_KEY "development-database-passphrase" CACHE STRING "Database passphrase, packed into the key file")
mark_as_advanced(KEL_AD_SDK_KEY KEL_AD_BANNER_ID KEL_AD_INTERSTITIAL_ID KEL_AD_REWARD_ID KEL_ATTRIBUTION_API_KEY
                 KEL_DB_KEY)

if(NOT KEL_MASTER_SCRAMBLE_BYTE MATCHES "^[0-9]+$" OR KEL_MASTER_SCRAMBLE_BYTE GREATER 255)
  message(FATAL_ERROR "KEL_MASTER_SCRAMBLE_BYTE must be a number from 0 to 255")
endif()
if(KEL_DB_KEY STREQUAL "")
  message(FATAL_ERROR "KEL_DB_KEY must not be empty")
endif()

# C++ string-literal escaping for the generated header.
function(kel_escape_literal out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
foreach(setting KEL_APP_VERSION KEL_AD_SDK_KEY KEL_AD_BANNER_ID KEL_AD_INTERSTITIAL_ID KEL_AD_REWARD_ID
                KEL_ATTRIBUTION_API_KEY KEL_TERMS_URL KEL_PRIVACY_POLICY_URL KEL_MASTER_HOST_ROOT)
  kel_escape_literal(${setting}_ESC "${${setting}}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/app/settings/BuildSettings.h.in
               ${PROJECT_BINARY_DIR}/generated/app/settings/BuildSettings.h @ONLY)
target_include_directories(kel_options INTERFACE ${PROJECT_BINARY_DIR}/generated)

# The key file the app package ships (assets/Data/Data.bytes): a save file whose "DBKey" entry is the database
# passphrase. Written at configure time, only when its content changes; kept out of version control.
set(kel_key_json "{}")
string(JSON kel_key_json SET "${kel_key_json}" "format" "\"kel.save\"")
string(JSON kel_key_json SET "${kel_key_json}" "version" "1")
string(JSON kel_key_json SET "${kel_key_json}" "entries" "{}")
string(JSON kel_db_entry SET "{}" "type" "\"string\"")
string(REPLACE "\\" "\\\\" kel_db_key_json "${KEL_DB_KEY}")
string(REPLACE "\"" "\\\"" kel_db_key_json "${kel_db_key_json}")
string(JSON kel_db_entry SET "${kel_db_entry}" "value" "\"${kel_db_key_json}\"")
string(JSON kel_key_json SET "${kel_key_json}" "entries" "DBKey" "${kel_db_entry}")
set(KEL_KEY_FILE ${PROJECT_SOURCE_DIR}/assets/Data/Data.bytes)
set(kel_key_old "")
if(EXISTS ${KEL_KEY_FILE})
  file(READ ${KEL_KEY_FILE} kel_key_old)
endif()
if(NOT kel_key_old STREQUAL kel_key_json)
  file(WRITE ${KEL_KEY_FILE}.tmp "${kel_key_json}")
  file(RENAME ${KEL_KEY_FILE}.tmp ${KEL_KEY_FILE})
endif()
unset(kel_key_json)
unset(kel_key_old)
unset(kel_db_entry)
unset(kel_db_key_json)
