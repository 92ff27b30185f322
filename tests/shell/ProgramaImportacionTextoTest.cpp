// The whole program, offscreen, with the demonstration company open on the
// local engine: "Importación" (screen 137) reads an entry file and a
// subaccount file in Windows-1252, shows them with their marks, refuses to
// save without a series and then writes the marked subaccount and posts
// both entries, the lists left empty.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/closing/P137.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

class ProgramaImportacionTextoTest : public ::testing::TestWithParam<TMotorBD> {};

template <class TCampo>
void Teclear(TCampo* Campo, const QString& Texto) {
  Campo->Foco();
  QCoreApplication::processEvents();
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

void Poner(QString& Linea, int Desde, const QString& Texto) {
  if (Linea.size() < Desde - 1 + Texto.size()) Linea = Linea.leftJustified(Desde - 1 + Texto.size(), QLatin1Char(' '));
  Linea.replace(Desde - 1, Texto.size(), Texto);
}

QString LineaAsiento(const char* Asiento, const char* Fecha, const char* Prefijo, const char* Numero,
                     const char* Concepto, const char* Debe, const char* Haber, const char* Iva = "",
                     const char* Base = "") {
  QString l;
  Poner(l, 1, QString::fromLatin1(Asiento));
  Poner(l, 7, QString::fromLatin1(Fecha));
  Poner(l, 15, QString::fromLatin1(Prefijo));
  Poner(l, 18, QString::fromLatin1(Numero));
  Poner(l, 55, QString::fromUtf8(Concepto));
  Poner(l, 120, QString::fromLatin1(Iva));
  Poner(l, 239, QString::fromLatin1(Debe).leftJustified(16));
  Poner(l, 255, QString::fromLatin1(Haber).leftJustified(16));
  Poner(l, 271, QString::fromLatin1(Base).leftJustified(16));
  return l + QStringLiteral("\r\n");
}

TEST_P(ProgramaImportacionTextoTest, LeeLosFicherosYGrabaLoMarcado) {
  TEntornoPrograma entorno(GetParam());
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  bool abierta = false, marcada = false, sinSerie = false, nueva = false;
  int leidos = -1, quedan = -1, cuentas = -1, asientos = 0;
  QString nombre, cuenta, factura;
  QStringList textos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    cuenta = ExpandirCuenta(QStringLiteral("43077"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("IM")}, {"NOM"}, {QStringLiteral("Importación")});
    const QString rutaAsientos = carpeta.filePath(QStringLiteral("asientos.txt"));
    const QString rutaCuentas = carpeta.filePath(QStringLiteral("cuentas.txt"));
    QFile a(rutaAsientos);
    if (a.open(QIODevice::WriteOnly)) {
      a.write(QStringLiteral("%1%2%3%4%5")
                  .arg(LineaAsiento("1", "20240310", "430", "77", "Venta Peña", "121", ""),
                       LineaAsiento("1", "", "700", "1", "Venta Peña", "", "100", "21", "100"),
                       LineaAsiento("1", "", "477", "21", "Venta Peña", "", "21"),
                       LineaAsiento("2", "20240311", "572", "1", "Traspaso", "10", ""),
                       LineaAsiento("2", "", "570", "1", "Traspaso", "", "10"))
                  .toLatin1());
      a.close();
    }
    QFile c(rutaCuentas);
    if (c.open(QIODevice::WriteOnly)) {
      QString l;
      Poner(l, 1, QStringLiteral("430"));
      Poner(l, 4, QStringLiteral("000000077"));
      Poner(l, 13, QStringLiteral("Peña Ibáñez, S.L."));
      Poner(l, 53, QStringLiteral("B09123456"));
      c.write((l + QStringLiteral("\r\n")).toLatin1());
      c.close();
    }
    ElegirMenu(principal, QStringLiteral("Importación"));
    auto* f = qobject_cast<TF137*>(principal.Pantalla(137));
    abierta = f != nullptr;
    if (f) {
      Teclear(f->RutaAsientos, rutaAsientos);
      Teclear(f->RutaCuentas, rutaCuentas);
      f->RutaAsientos->Foco();
      Teclado::Pulsar(Qt::Key_F6);
      leidos = f->Asientos.size();
      marcada = f->Subcuentas.size() == 1 && f->Subcuentas[0].Seleccionado;
      nombre = f->Subcuentas.value(0).Nombre;
      CapturarArtefacto(f, QStringLiteral("Pantalla137.png"));
      Mensajes().Limpiar();
      Teclado::Pulsar(Qt::Key_F1);
      sinSerie = Mensajes().Textos() == QStringList{QStringLiteral("Se debe de especificar la serie del traspaso|")};
      Teclear(f->SerieTraspaso, QStringLiteral("IM"));
      Mensajes().Limpiar();
      f->RutaAsientos->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      textos = Mensajes().Textos();
      quedan = f->Asientos.size();
      cuentas = f->Subcuentas.size();
      nueva = LocalizarRegistro(415, cuenta);
      for (int doc = 1; doc <= 2; ++doc)
        if (LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("IM"), doc)) ++asientos;
      if (LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("IM"), 1))
        factura = ColumnaPrograma(6, "FAC");
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(leidos, 2);
  EXPECT_TRUE(marcada);
  EXPECT_EQ(nombre, QStringLiteral("Peña Ibáñez, S.L."));
  EXPECT_TRUE(sinSerie) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(textos.isEmpty()) << textos.join('\n').toStdString();
  EXPECT_EQ(quedan, 0);
  EXPECT_EQ(cuentas, 0);
  EXPECT_TRUE(nueva);
  EXPECT_EQ(asientos, 2);
  EXPECT_EQ(factura.trimmed(), QStringLiteral("Venta Peña"));
}

// Through the menu on the local engine; the routines the screen calls are
// tested on both engines.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaImportacionTextoTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
