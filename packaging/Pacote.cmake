# The installable package: `cpack -G DEB` in a build folder makes
# brenvaldor_<version>_amd64.deb. The programs and what ships with them go
# read-only under /usr/lib/brenvaldor, with launchers in /usr/bin; each
# installation's own files go where AppPaths says (BRENVALDOR_PASTA, else
# ~/.local/share/brenvaldor), created by brenvaldor-instalar.
include(GNUInstallDirs)
set(BRV_PASTA_PROGRAMA lib/brenvaldor)
install(TARGETS brenvaldor fenwarel mobrenta brenvaldor-instalar RUNTIME DESTINATION ${BRV_PASTA_PROGRAMA})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/relatorios DESTINATION ${BRV_PASTA_PROGRAMA})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/db DESTINATION ${BRV_PASTA_PROGRAMA})
install(DIRECTORY "${CMAKE_BINARY_DIR}/bin/modelo contrato" "${CMAKE_BINARY_DIR}/bin/Modelo certificado"
  DESTINATION ${BRV_PASTA_PROGRAMA})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/pasta-da-instalacao DESTINATION ${BRV_PASTA_PROGRAMA})
foreach(programa brenvaldor fenwarel mobrenta brenvaldor-instalar)
  file(READ ${CMAKE_SOURCE_DIR}/packaging/lancador.in lancador)
  string(REPLACE "@PROGRAMA@" ${programa} lancador "${lancador}")
  file(WRITE ${CMAKE_BINARY_DIR}/lancadores/${programa} "${lancador}")
  install(PROGRAMS ${CMAKE_BINARY_DIR}/lancadores/${programa} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/brenvaldor.desktop ${CMAKE_SOURCE_DIR}/packaging/fenwarel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/brenvaldor.svg ${CMAKE_SOURCE_DIR}/packaging/fenwarel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Debian's policy: the copyright and a compressed changelog in the
# package's documentation folder.
execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog
  OUTPUT_FILE ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/brenvaldor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenvaldor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brenvaldor")
set(CPACK_PACKAGE_CONTACT "Brenvaldor <suporte@brenvaldor.com.br>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gestão de escolas particulares e centros de cursos")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Alunos, responsáveis, matrículas, mensalidades, caixa, frequência,
notas, contratos, vendas e estoque, interessados, agenda e relatórios,
sobre um banco de dados Firebird; com o Fenwarel, que configura a
conexão, e o mobrenta, que restaura cópias de segurança.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
# The libraries the programs link, as dpkg-shlibdeps finds them, and what
# they load at run time: the embedded engine, the SQLite driver of the
# settings files, Qt's own Portuguese texts and the SVG icon plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird3.0-server-core, firebird3.0-utils, libqt6sql6-sqlite, qt6-translations-l10n, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "firebird3.0-server")
include(CPack)
