// The tests' Firebird databases made from a template: each test database is
// a copy of its own (what one test writes no other sees), holds what the
// template's preparation wrote, and the preparation runs at most once per
// executable and name.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/db/ConexionBD.h"
#include "support/BaseDatosPrueba.h"

namespace {

int preparaciones = 0;

void Preparar(TBaseDatosPrueba& b) {
  ++preparaciones;
  b.CrearTabla(QStringLiteral("EMP1900"), {Definicion("COD", ftInteger), Definicion("NOM", ftString, 20)},
               {QStringLiteral("COD")});
  b.Conexion()->Ejecutar(QStringLiteral("INSERT INTO EMP1900 (COD, NOM) VALUES (?, ?)"), {1, QStringLiteral("Uno")});
}

int Filas(const TBaseDatosPrueba& b) {
  return b.Conexion()->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM EMP1900")).Filas.value(0).value(0).toInt();
}

TEST(PlantillaFirebird, CadaBaseEsUnaCopiaPropiaDeLoPreparado) {
  preparaciones = 0;
  TBaseDatosPrueba uno(mbFirebird, QStringLiteral("EMP1"), QStringLiteral("prueba"), &Preparar);
  TBaseDatosPrueba dos(mbFirebird, QStringLiteral("EMP1"), QStringLiteral("prueba"), &Preparar);
  EXPECT_LE(preparaciones, 1);
  EXPECT_NE(uno.FicheroFirebird(), dos.FicheroFirebird());
  ASSERT_EQ(Filas(uno), 1);
  uno.Conexion()->Ejecutar(QStringLiteral("INSERT INTO EMP1900 (COD, NOM) VALUES (?, ?)"), {2, QStringLiteral("Dos")});
  EXPECT_EQ(Filas(uno), 2);
  EXPECT_EQ(Filas(dos), 1);
  // A database made later copies the template, not a database in use.
  TBaseDatosPrueba tres(mbFirebird, QStringLiteral("EMP1"), QStringLiteral("prueba"), &Preparar);
  EXPECT_EQ(Filas(tres), 1);
  EXPECT_LE(preparaciones, 1);
}

TEST(PlantillaFirebird, LaBaseVaciaNoTieneTablasDeOtraPlantilla) {
  TBaseDatosPrueba llena(mbFirebird, QStringLiteral("EMP1"), QStringLiteral("prueba"), &Preparar);
  TBaseDatosPrueba vacia(mbFirebird);
  EXPECT_EQ(Filas(llena), 1);
  EXPECT_ANY_THROW(Filas(vacia));
  // The local engine runs the preparation on its own folder.
  preparaciones = 0;
  TBaseDatosPrueba local(mbLocal, QStringLiteral("EMP1"), QStringLiteral("prueba"), &Preparar);
  EXPECT_EQ(preparaciones, 1);
  EXPECT_EQ(Filas(local), 1);
}

}  // namespace
