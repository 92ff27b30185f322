// The whole program, offscreen, on the local engine: the menu entry
// "Introducción Extracto Bancario" (the first of the two entries of that
// caption) opens screen 57; a Norma 43 statement of the bank subaccount
// is imported, paired automatically and saved, which leaves the stored
// work in file 94 and LINPUN 1 on the journal lines paired. The
// screen is saved as a picture under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "ledger/P57.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

// Deposits of 50.00 on 11 January 2024 and 100.00 on 12 January.
const char* const kExtracto[] = {
    "112100041802000513322401012401312000000000000009783EMPRESA DEMO SL              ",
    "22    0418240111240111020002000000000050000000000000000000000000                ",
    "22    0418240112240112020002000000000100000000000000000000000000                ",
    "3321000418020005133200000000000000000000000200000000015000200000000015000978    ",
    "88999999999999999999000004                                                      "};

TEST(ProgramaPunteoBancario, SeAbreDesdeElMenuImportaPunteaYGraba) {
  TEntornoPrograma entorno(mbLocal);
  bool activa = false, abierta = false, cerrada = false;
  int banco = 0, pares = 0;
  QStringList marcas;
  int filas94 = -1;
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirAsientosA2024();
    InsertarRegistroConCampos(415, {QStringLiteral("57000001")}, {"NOM", "TIP"}, {QStringLiteral("Banco"), 4});
    const QString fichero = QDir(carpeta.path()).filePath(QStringLiteral("Enero.q43"));
    {
      QFile f(fichero);
      if (f.open(QIODevice::WriteOnly))
        for (const char* l : kExtracto) f.write(QByteArray(l) + "\r\n");
    }
    activa = ElegirMenu(principal, QStringLiteral("Introducción Extracto Bancario"));
    QPointer<TF57> f = qobject_cast<TF57*>(principal.Pantalla(57));
    abierta = f != nullptr;
    if (f) {
      f->Ejercicio->setValor(QStringLiteral("2024"));
      f->EjercicioSalidaconCambio();
      f->Subcuenta->setValor(QStringLiteral("57000001"));
      f->SubcuentaSalidaconCambio();
      f->NombreFichero->setValor(fichero);
      f->NombreFicheroSalidaconCambio();
      banco = f->FicheroBanco->RecordCount();
      f->Barra1Funcion(16);
      for (f->FicheroBanco->First(); !f->FicheroBanco->Eof(); f->FicheroBanco->Next())
        if (f->FicheroBanco->FieldByName(QStringLiteral("NUMPUN"))->AsInteger() != 0) ++pares;
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/PunteoBancario.png"));
      Mensajes().Responder(true);
      f->Barra1Funcion(1);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      cerrada = f.isNull() || !f->isVisible();
      TConexionBD* c = ObtenerAplicacion()->BasedeDatos->Conexion();
      const TResultadoSQL r7 =
          c->Ejecutar(QStringLiteral("SELECT COD, LINPUN FROM \"%1\" WHERE CTA='57000001' ORDER BY COD")
                          .arg(ObtenerAplicacion()->BDatos + QStringLiteral("007")));
      for (const QVariantList& l : r7.Filas) marcas << QStringLiteral("%1=%2").arg(l[0].toInt()).arg(l[1].toInt());
      filas94 = c->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(ObtenerAplicacion()->BDatos + QStringLiteral("094")))
                    .Filas.value(0)
                    .value(0)
                    .toInt();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(banco, 2) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(pares, 2);
  EXPECT_TRUE(cerrada);
  // Two statement lines and the two journal lines of their pairs.
  EXPECT_EQ(filas94, 4);
  EXPECT_EQ(marcas, (QStringList{"1=1", "2=1", "3=0", "4=0"}));
}

}  // namespace
