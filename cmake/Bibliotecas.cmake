# One static library per folder and layer. The sources are the .cpp and .h files of
# the folders named, so a new unit only needs its files in place.

set_property(GLOBAL PROPERTY DUVURO_BIBLIOTECAS "")

# The level (its place in DUVURO_NIVELES, from 0) and the layer (1 or 2) of a
# folder: the level of the folder itself when it is listed (a subfolder that
# builds a layer of its own, as listings/data), otherwise that of its first
# component (a folder below platform/ takes platform's).
function(duvuro_nivel carpeta nivel_var capa_var)
  string(REGEX REPLACE "/.*" "" raiz "${carpeta}")
  foreach(buscada IN ITEMS "${carpeta}" "${raiz}")
    set(indice 0)
    foreach(linea IN LISTS DUVURO_NIVELES)
      string(REPLACE " " ";" partes "${linea}")
      list(POP_FRONT partes capa)
      if(buscada IN_LIST partes)
        set(${nivel_var} ${indice} PARENT_SCOPE)
        set(${capa_var} ${capa} PARENT_SCOPE)
        return()
      endif()
      math(EXPR indice "${indice} + 1")
    endforeach()
  endforeach()
  message(FATAL_ERROR "La carpeta ${carpeta} no tiene nivel en DUVURO_NIVELES")
endfunction()

# One precompiled header per kind of target (the libraries with and without
# widgets, the tests of each layer), built once in a small target of its own
# and reused by every target of that kind: a build directory holds four of
# them instead of one per target (each is over a hundred megabytes and takes a
# while to compile). The header's own target links only what every target of
# its kind links, since the compiler refuses a header built with a macro the
# target that uses it does not define.
function(duvuro_cabecera_precompilada objetivo variante enlaces_base)
  set(pch_objetivo "pch_${variante}")
  if(NOT TARGET ${pch_objetivo})
    set(vacio "${PROJECT_BINARY_DIR}/${pch_objetivo}.cpp")
    if(NOT EXISTS "${vacio}")
      file(WRITE "${vacio}" "// Only the precompiled header is built here.\n")
    endif()
    add_library(${pch_objetivo} STATIC "${vacio}")
    target_include_directories(${pch_objetivo} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${pch_objetivo} PRIVATE ${enlaces_base})
    target_precompile_headers(${pch_objetivo} PRIVATE ${ARGN})
  endif()
  target_precompile_headers(${objetivo} REUSE_FROM ${pch_objetivo})
endfunction()

function(duvuro_biblioteca nombre)
  cmake_parse_arguments(B "" "" "CARPETAS;EXCLUIR;ENLACES" ${ARGN})
  set(fuentes "")
  foreach(carpeta IN LISTS B_CARPETAS)
    # Headers are listed too, so that a header added later is seen by moc
    # in a build folder made before it existed.
    file(GLOB_RECURSE encontrados CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/${carpeta}/*.cpp" "${PROJECT_SOURCE_DIR}/${carpeta}/*.h")
    list(APPEND fuentes ${encontrados})
  endforeach()
  list(FILTER fuentes INCLUDE REGEX "\\.(cpp|h)$")
  # EXCLUIR names files, or folders whose files another library builds.
  foreach(excluido IN LISTS B_EXCLUIR)
    list(REMOVE_ITEM fuentes "${PROJECT_SOURCE_DIR}/${excluido}")
    set(quedan "")
    foreach(fuente IN LISTS fuentes)
      string(FIND "${fuente}" "${PROJECT_SOURCE_DIR}/${excluido}/" posicion)
      if(NOT posicion EQUAL 0)
        list(APPEND quedan "${fuente}")
      endif()
    endforeach()
    set(fuentes ${quedan})
  endforeach()
  set(unidades ${fuentes})
  list(FILTER unidades INCLUDE REGEX "\\.cpp$")
  if(NOT unidades)
    set(vacio "${CMAKE_CURRENT_BINARY_DIR}/vacio_${nombre}.cpp")
    if(NOT EXISTS "${vacio}")
      file(WRITE "${vacio}" "// Library with no units yet.\n")
    endif()
    set(fuentes "${vacio}")
  endif()
  # The library's level is its folders' (one level for all of them); it
  # links only libraries of a level below.
  set(nivel "")
  foreach(carpeta IN LISTS B_CARPETAS)
    duvuro_nivel(${carpeta} n c)
    if(NOT nivel STREQUAL "" AND NOT n EQUAL nivel)
      message(FATAL_ERROR "${nombre}: sus carpetas son de niveles distintos")
    endif()
    set(nivel ${n})
    set(capa ${c})
  endforeach()
  foreach(enlace IN LISTS B_ENLACES)
    # The libraries are defined lowest level first, so a library of ours
    # not defined yet would be one above.
    if(NOT TARGET ${enlace} AND NOT enlace MATCHES "::")
      message(FATAL_ERROR "${nombre} enlaza ${enlace}, que no está definida antes que ella")
    endif()
    if(TARGET ${enlace})
      get_target_property(nivel_enlace ${enlace} DUVURO_NIVEL)
      if(nivel_enlace MATCHES "^[0-9]+$" AND NOT nivel_enlace LESS nivel)
        message(FATAL_ERROR "${nombre} enlaza ${enlace}, que no está por debajo de su nivel")
      endif()
    endif()
    if(capa EQUAL 1 AND enlace MATCHES "^Qt6::(Widgets|PrintSupport)$")
      message(FATAL_ERROR "${nombre} es de la capa 1 y enlaza ${enlace}")
    endif()
  endforeach()
  add_library(${nombre} STATIC ${fuentes})
  set_target_properties(${nombre} PROPERTIES DUVURO_NIVEL ${nivel} DUVURO_CAPA ${capa})
  target_include_directories(${nombre} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${nombre} PUBLIC ${B_ENLACES})
  set(pch <QString> <QStringList> <QVariant> <QList> <QHash> <QMap>
          <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <memory> <functional>)
  set(variante "base")
  set(enlaces_pch Qt6::Core)
  if(Qt6::Widgets IN_LIST B_ENLACES)
    list(APPEND pch <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton>)
    set(variante "widgets")
    set(enlaces_pch Qt6::Widgets)
  endif()
  duvuro_cabecera_precompilada(${nombre} "bibliotecas_${variante}" "${enlaces_pch}" ${pch})
  set_property(GLOBAL APPEND PROPERTY DUVURO_BIBLIOTECAS ${nombre})
  get_property(todas GLOBAL PROPERTY DUVURO_BIBLIOTECAS)
  set(DUVURO_BIBLIOTECAS_PROGRAMA ${todas} PARENT_SCOPE)
endfunction()

# A test executable per folder under tests/, linked against the libraries of
# its folder's level and below, and the test support of its layer: a layer-1
# folder's tests link no widgets.
function(duvuro_pruebas carpeta)
  file(GLOB_RECURSE fuentes CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${carpeta}/*.cpp")
  if(NOT fuentes)
    return()
  endif()
  file(GLOB_RECURSE cabeceras CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${carpeta}/*.h")
  list(APPEND fuentes ${cabeceras})
  # A subfolder with a level of its own (tax/data) has its own executable.
  foreach(linea IN LISTS DUVURO_NIVELES)
    string(REPLACE " " ";" partes "${linea}")
    foreach(otra IN LISTS partes)
      if(otra MATCHES "^${carpeta}/")
        list(FILTER fuentes EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${otra}/")
      endif()
    endforeach()
  endforeach()
  if(NOT fuentes)
    return()
  endif()
  duvuro_nivel(${carpeta} nivel capa)
  set(enlaces "")
  get_property(todas GLOBAL PROPERTY DUVURO_BIBLIOTECAS)
  foreach(biblioteca IN LISTS todas)
    get_target_property(nivel_biblioteca ${biblioteca} DUVURO_NIVEL)
    if(NOT nivel_biblioteca GREATER nivel)
      list(APPEND enlaces ${biblioteca})
    endif()
  endforeach()
  # The test support that most tests include goes into their precompiled
  # header with the Qt and GoogleTest headers.
  set(cabeceras_soporte [["support/BaseDatosPrueba.h"]] [["support/MensajesGuionados.h"]]
      [["support/RaizTemporal.h"]] [["support/AplicacionPrueba.h"]])
  if(capa EQUAL 1)
    set(soporte soporte_pruebas soporte_principal)
  else()
    set(soporte soporte_pruebas_widgets)
    list(APPEND cabeceras_soporte [["support/widgets/Teclado.h"]] [["support/widgets/DialogoModal.h"]])
  endif()
  string(REPLACE "/" "_" ejecutable "pruebas_${carpeta}")
  add_executable(${ejecutable} ${fuentes})
  target_link_libraries(${ejecutable} PRIVATE ${soporte} ${enlaces}
                        GTest::gtest Qt6::Test)
  duvuro_cabecera_precompilada(${ejecutable} "pruebas_capa${capa}" "${soporte};GTest::gtest;Qt6::Test" <gtest/gtest.h> <QString>
                               <QVariant> <QList> <QDir> <QFile> ${cabeceras_soporte})
  gtest_discover_tests(${ejecutable}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()

# Every .txt table of a folder built into the library as one string: the
# text of Nombre.txt is kTextoNombre (declare it extern const char* const
# where it is read). A table changed makes the build configure again.
function(duvuro_textos biblioteca carpeta)
  file(GLOB tablas CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${carpeta}/*.txt")
  foreach(tabla IN LISTS tablas)
    get_filename_component(nombre "${tabla}" NAME_WE)
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${tabla}")
    file(READ "${tabla}" texto)
    set(salida "${PROJECT_BINARY_DIR}/textos/${carpeta}/${nombre}Texto.cpp")
    file(WRITE "${salida}.nuevo"
         "// Built from ${carpeta}/${nombre}.txt.\n"
         "extern const char* const kTexto${nombre};\n"
         "const char* const kTexto${nombre} = R\"tabla(${texto})tabla\";\n")
    file(COPY_FILE "${salida}.nuevo" "${salida}" ONLY_IF_DIFFERENT)
    file(REMOVE "${salida}.nuevo")
    target_sources(${biblioteca} PRIVATE "${salida}")
  endforeach()
endfunction()
