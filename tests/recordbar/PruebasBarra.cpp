/*
 * Prepares the common database for record bar tests on a company and turns its change-log rows
 * into text that a test can compare. The log's columns are created in a fixed order and
 * CambioRegistrado reads them by position, so the two must change together.
 */
#include "PruebasBarra.h"

#include "platform/db/ConjuntoDatos.h"
#include "recordbar/ManejadoresPantalla.h"
#include "PantallasBarra.h"

std::string MotorPrueba(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }

// The common database with the rights (45013) and the change log (45015).
std::unique_ptr<TComunPrueba> ComunConDerechosYCambios(TEmpresaPantalla& e) {
  // Set before the common database is built from the same App. The table names below begin with
  // the same VZK.
  e.App().RutaRaiz = QStringLiteral("/VZK");
  auto comun = std::make_unique<TComunPrueba>(e.App(), e.Raiz());
  TConexionBD* c = comun->Conexion();
  // The key allows one row of rights for each user, program and file.
  c->Ejecutar(SentenciaCrearTabla(e.Motor(), QStringLiteral("VZK013"),
                                  {Definicion("USU", ftInteger), Definicion("PRO", ftString, 6),
                                   Definicion("FIC", ftInteger), Definicion("GRA", ftString, 1),
                                   Definicion("BOR", ftString, 1)},
                                  {"USU", "PRO", "FIC"}));
  QList<TFieldDef> cambios = {Definicion("COD", ftInteger), Definicion("FEC", ftInteger),
                              Definicion("HOR", ftInteger), Definicion("USU", ftInteger),
                              Definicion("BDAT", ftString, 6), Definicion("OPE", ftInteger),
                              Definicion("APL", ftString, 6), Definicion("FIC", ftInteger)};
  // CLA1 to CLA6 follow the eight fixed columns, which puts them at positions 8 to 13 of a row.
  for (int i = 1; i <= 6; ++i) cambios << Definicion(QStringLiteral("CLA%1").arg(i), ftString, 40);
  c->Ejecutar(SentenciaCrearTabla(e.Motor(), QStringLiteral("VZK015"), cambios, {"COD"}));
  return comun;
}

// A change-log row without its number, date and time: "USU BDAT OPE APL
// FIC CLA1,...,CLA6".
QString CambioRegistrado(const QVariantList& f) {
  // Unused keys stay as empty places, so there are always five commas: the keys 2014, 2 and 3 give
  // "2014,2,3,,,". Trimming removes any blanks that pad a text column.
  QStringList claves;
  for (int i = 8; i <= 13; ++i) claves << f.at(i).toString().trimmed();
  // Starts at position 3, because number, date and time (0 to 2) change from run to run.
  return QStringLiteral("%1 %2 %3 %4 %5 %6")
      .arg(f.at(3).toInt())
      .arg(f.at(4).toString().trimmed())
      .arg(f.at(5).toInt())
      .arg(f.at(6).toString().trimmed())
      .arg(f.at(7).toInt())
      .arg(claves.join(QLatin1Char(',')));
}

