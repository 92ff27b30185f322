// The whole program, offscreen, on the local engine: the menu entry
// "Introducción Extracto Bancario" (the first of the two entries of that
// caption) opens screen 57; a Norma 43 statement of the bank subaccount
// is imported, paired automatically and saved, which leaves the stored
// work in file 94 and LINPUN 1 on the journal lines paired. Then the
// screen factory opens screen 42 (the program's option rules keep it off
// the menu), where a statement of the subaccount is imported (its deposit paired with the journal line left
// free) and saved; and screen 59 lists the statement's paired lines to a
// PDF. Each screen is saved as a picture under capturas/ of the working
// folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "common/FuncionesFechas.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "ledger/banking/P42.h"
#include "ledger/banking/P57.h"
#include "ledger/banking/P59.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/Barra.h"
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

// A deposit of 150.00 on 13 January 2024 and a charge of 7.00 on 14
// January, for screen 42.
const char* const kExtracto42[] = {
    "112100041802000513322401012401312000000000000009783EMPRESA DEMO SL              ",
    "22    0418240113240113020002000000000150000000000000000000000000                ",
    "2301INGRESO ENERO                                                               ",
    "22    0418240114240114020001000000000007000000000000000000000000                ",
    "3321000418020005133200001000000000007000000100000000015000200000000014300978    ",
    "88999999999999999999000005                                                      "};

void Escribir(QWidget* Campo, const QString& Texto) {
  if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
  if (!Texto.isEmpty()) Teclado::Teclear(Texto);
  Teclado::Salir();
}

TEST(ProgramaPunteoBancario, SeAbreDesdeElMenuImportaPunteaYGraba) {
  TEntornoPrograma entorno(mbLocal);
  bool activa = false, abierta = false, cerrada = false;
  int banco = 0, pares = 0;
  QStringList marcas;
  int filas94 = -1;
  bool abierta42 = false, abierta59 = false, pdfEscrito = false;
  QStringList lineas92, marcas42;
  QString pdf, textos;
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

    // Screen 42: statement 1 of a second bank subaccount (of the chart's
    // nine digits), its file imported; entry A/5 holds its deposit.
    InsertarRegistroConCampos(415, {QStringLiteral("572000001")}, {"NOM", "TIP"}, {QStringLiteral("Banco dos"), 4});
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("5")},
                              {"FEC", "DES", "DEB", "HAB", "TIPINT", "ASITIP"},
                              {20240113, QStringLiteral("INGRESO"), 150.0, 150.0, 0, 0});
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("1")},
                              {"FEC", "CTA", "DES", "CONTRA", "DEB", "HAB"},
                              {20240113, QStringLiteral("572000001"), QStringLiteral("INGRESO"),
                               QStringLiteral("70000001"), 150.0, 0.0});
    const QString fichero42 = QDir(carpeta.path()).filePath(QStringLiteral("Enero42.q43"));
    {
      QFile f(fichero42);
      if (f.open(QIODevice::WriteOnly))
        for (const char* l : kExtracto42) f.write(QByteArray(l) + "\r\n");
    }
    // The program's option rules take screen 42 off the menu (the entry
    // of its caption opens screen 57); it opens through the screen
    // factory the menu uses.
    principal.CrearFormulario(42, QStringLiteral("Introducción Extracto Bancario"), 0);
    QCoreApplication::processEvents();
    QPointer<TF42> f42 = qobject_cast<TF42*>(principal.Pantalla(42));
    abierta42 = f42 != nullptr;
    if (f42) {
      Escribir(f42->Ejercicio, QStringLiteral("2024"));
      Escribir(f42->Subcuenta, QStringLiteral("572000001"));
      Escribir(f42->Extracto, QStringLiteral("1"));
      Mensajes().Responder(true);
      Escribir(f42->NombreFichero, fichero42);
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/ExtractoBancario.png"));
      if (f42->Barra1->Grabacion()) {
        TConexionBD* c = ObtenerAplicacion()->BasedeDatos->Conexion();
        const TResultadoSQL r92 = c->Ejecutar(
            QStringLiteral("SELECT LIN, PUN, SER, DOC FROM \"%1\" ORDER BY LIN").arg(ObtenerAplicacion()->BDatos + QStringLiteral("092")));
        for (const QVariantList& l : r92.Filas)
          lineas92 << QStringLiteral("%1 %2 %3.%4").arg(l[0].toInt()).arg(l[1].toString().trimmed(), l[2].toString().trimmed()).arg(l[3].toInt());
        const TResultadoSQL r7 =
            c->Ejecutar(QStringLiteral("SELECT COD, LINPUN FROM \"%1\" WHERE CTA='572000001' ORDER BY COD")
                            .arg(ObtenerAplicacion()->BDatos + QStringLiteral("007")));
        for (const QVariantList& l : r7.Filas) marcas42 << QStringLiteral("%1=%2").arg(l[0].toInt()).arg(l[1].toInt());
      } else {
        textos += Mensajes().Textos().join('\n');
      }
      f42->close();
      QCoreApplication::processEvents();
    }

    // Screen 59: the statement's paired lines listed to a PDF.
    ElegirMenu(principal, QStringLiteral("Listado de Punteo"));
    QCoreApplication::processEvents();
    QPointer<TF59> f59 = qobject_cast<TF59*>(principal.Pantalla(59));
    abierta59 = f59 != nullptr;
    if (f59) {
      Escribir(f59->Periodo, QStringLiteral("2024"));
      Escribir(f59->Subcuenta, QStringLiteral("572000001"));
      f59->Seleccion->setValor(2);
      principal.grab().save(QStringLiteral("capturas/ListadoPunteo.png"));
      if (TAplicacion* a = ObtenerAplicacion()) a->PDFReader = true;
      pdf = FicheroPdfListado(QStringLiteral("Extracto Bancario del ") + FechaATexto(f59->FechaInicial->Vf()) +
                                  QStringLiteral(" al ") + FechaATexto(f59->FechaFinal->Vf()),
                              EsVersion2015());
      QFile::remove(pdf);
      Mensajes().Limpiar();
      f59->Barra1Funcion(3);
      QCoreApplication::processEvents();
      pdfEscrito = QFile::exists(pdf) && QFile(pdf).size() > 0;
      if (!pdfEscrito) textos += Mensajes().Textos().join('\n');
      f59->close();
      QCoreApplication::processEvents();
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
  ASSERT_TRUE(abierta42);
  // The deposit of 150.00 took entry 5; the charge found no credit.
  EXPECT_EQ(lineas92, (QStringList{"1 * A.5", "2  .0"})) << textos.toStdString();
  EXPECT_EQ(marcas42, (QStringList{"5=1"}));
  ASSERT_TRUE(abierta59);
  EXPECT_TRUE(pdfEscrito) << pdf.toStdString() << "\n" << textos.toStdString();
}

}  // namespace
