# One static library per folder and layer. The sources are the .cpp and .h files of
# the folders named, so a new unit only needs its files in place.

set_property(GLOBAL PROPERTY DUVURO_BIBLIOTECAS "")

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
  add_library(${nombre} STATIC ${fuentes})
  target_include_directories(${nombre} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${nombre} PUBLIC ${B_ENLACES})
  set(pch <QString> <QStringList> <QVariant> <QList> <QHash> <QMap>
          <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <memory> <functional>)
  if(Qt6::Widgets IN_LIST B_ENLACES)
    list(APPEND pch <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton>)
  endif()
  target_precompile_headers(${nombre} PRIVATE ${pch})
  set_property(GLOBAL APPEND PROPERTY DUVURO_BIBLIOTECAS ${nombre})
  get_property(todas GLOBAL PROPERTY DUVURO_BIBLIOTECAS)
  set(DUVURO_BIBLIOTECAS_PROGRAMA ${todas} PARENT_SCOPE)
endfunction()

# A test executable per folder under tests/, linked against the libraries.
function(duvuro_pruebas carpeta)
  cmake_parse_arguments(P "" "" "ENLACES" ${ARGN})
  file(GLOB_RECURSE fuentes CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${carpeta}/*.cpp")
  if(NOT fuentes)
    return()
  endif()
  file(GLOB_RECURSE cabeceras CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${carpeta}/*.h")
  list(APPEND fuentes ${cabeceras})
  set(ejecutable pruebas_${carpeta})
  add_executable(${ejecutable} ${fuentes})
  target_link_libraries(${ejecutable} PRIVATE soporte_pruebas ${P_ENLACES}
                        GTest::gtest Qt6::Test)
  target_precompile_headers(${ejecutable} PRIVATE <gtest/gtest.h> <QString>
                            <QVariant> <QList> <QDir> <QFile>)
  gtest_discover_tests(${ejecutable}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()
