// The whole program, offscreen, with the demonstration company open on the
// local engine: the ribbon's "Elementos de Inmovilizado" opens the asset
// card screen, the card "Furgoneta" is typed with the keyboard, its
// forecast accepted and the card saved with F1; files 55 and 157 hold it
// and the screen is saved as a picture. Then the card is depreciated for
// 2023 on "Cálculo de Amortizaciones" and listed to a PDF on "Listado de
// Elementos de Inmovilizado", each screen saved as a picture.

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/InsertarRegistros.h"
#include "ledger/assets/P111.h"
#include "listings/data/SalidasListado.h"
#include "ledger/assets/P14.h"
#include "ledger/assets/P95.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

QVariant Columna(int Fichero, const char* c) {
  QVariant v;
  LeerCampo(Fichero, QString::fromLatin1(c), v);
  return v;
}

void Escribir(QWidget* Campo, const QString& Texto) {
  Campo->setFocus();
  if (!Texto.isEmpty()) Teclado::Teclear(Texto);
  Teclado::Salir();
}

TEST(ProgramaInmovilizadoTest, LaFichaSeTecleaYSeGrabaDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, grabada = false, prevision2023 = false, prevision2033 = false;
  QString nombre, dotacion, esperada, textos;
  qint64 precio = -1, valorContable = -1, importe2023 = -1, importe2033 = -1;
  int fecha = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    principal.Cinta()->ClickenOpcion(95);
    auto* f = qobject_cast<TF95*>(principal.Pantalla(95));
    abierta = f != nullptr;
    if (f) {
      Escribir(f->Codigo->Edicion, QStringLiteral("1"));
      Escribir(f->Nombre->Edicion, QStringLiteral("Furgoneta"));
      f->Barra1Cuaderno(1);
      Escribir(f->FechaCompra->Edicion, QStringLiteral("01072023"));
      Escribir(f->PrecioCompra->Edicion, QStringLiteral("1000,00"));
      Escribir(f->ValorResidual->Edicion, QStringLiteral("100,00"));
      f->Tipo->setValor(1);
      f->TipoSalidaconCambio();
      f->Periodicidad->setValor(3);
      f->PeriodicidadSalidaconCambio();
      // Typed short, expanded to the chart's digits.
      esperada = ExpandirCuenta(QStringLiteral("6813"), ParametrosActual().DigitosPlan);
      Escribir(f->GastoDotacion->Edicion, QStringLiteral("6813"));
      Escribir(f->AmortizacionAcumulada->Edicion, QStringLiteral("2813"));
      Mensajes().Responder(true);
      Escribir(f->Porcentaje->Edicion, QStringLiteral("10"));
      CapturarArtefacto(f, QStringLiteral("Pantalla95.png"));
      f->Nombre->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      textos = Mensajes().Textos().join('\n');
      f->Barra1Cuaderno(2);
      CapturarArtefacto(f, QStringLiteral("Pantalla95Detalle.png"));
      grabada = LocalizarRegistro(55, 1);
      if (grabada) {
        nombre = Columna(55, "NOM").toString().trimmed();
        dotacion = Columna(55, "CUEDO2").toString().trimmed();
        fecha = Columna(55, "FECCOM").toInt();
        precio = std::llround(Columna(55, "PRE").toDouble() * 100);
        valorContable = std::llround(Columna(55, "RES").toDouble() * 100);
      }
      prevision2023 = LocalizarRegistroCampos(157, QStringLiteral("COD,ANO"), QStringLiteral("1ÿ2023"));
      if (prevision2023) importe2023 = std::llround(Columna(157, "IMP").toDouble() * 100);
      prevision2033 = LocalizarRegistroCampos(157, QStringLiteral("COD,ANO"), QStringLiteral("1ÿ2033"));
      if (prevision2033) importe2033 = std::llround(Columna(157, "IMP").toDouble() * 100);
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  ASSERT_TRUE(grabada) << textos.toStdString();
  EXPECT_EQ(nombre, QStringLiteral("Furgoneta"));
  EXPECT_FALSE(esperada.isEmpty());
  EXPECT_EQ(dotacion, esperada);
  EXPECT_EQ(fecha, 20230701);
  EXPECT_EQ(precio, 100000);
  // Price less the residual value typed (100.00): what is left to depreciate.
  EXPECT_EQ(valorContable, 90000);
  EXPECT_TRUE(prevision2023);
  EXPECT_EQ(importe2023, 4537);
  EXPECT_TRUE(prevision2033);
  EXPECT_EQ(importe2033, 4463);
}

// Period 2023, the series for automatic processes and the two subaccounts
// of the depreciation; the card typed and saved on screen 95, run on
// screen 14 for 2023 (entry dated 31/12/2023 of 50,41) and listed on
// screen 111 as a PDF.
TEST(ProgramaInmovilizadoTest, LaFichaSeAmortizaEn2023YSeListaEnPDF) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool grabada = false, abierta14 = false, abierta111 = false;
  QString textos, concepto, serie;
  QStringList lineas;
  qint64 cargo = -1, acumulada = -1, restante = -1, listado = -1;
  int fechaAsiento = 0, paginas = -1, tipoSalida = -1;
  QString dotacion, amortizacion, textosListado;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    dotacion = ExpandirCuenta(QStringLiteral("6813"), digitos);
    amortizacion = ExpandirCuenta(QStringLiteral("2813"), digitos);
    ParametrosActual().SerieAutomatica = QStringLiteral("AUT");
    InsertarRegistroConCampos(20, {QStringLiteral("2023")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2023"), 20230101, 20231231, 2});
    if (!LocalizarRegistro(4, QStringLiteral("AUT")))
      InsertarRegistroConCampos(4, {QStringLiteral("AUT")}, {"NOM"}, {QStringLiteral("Procesos automáticos")});
    for (const auto& [k, nom] : {std::pair{dotacion, "Amortización del inmovilizado material"},
                                 std::pair{amortizacion, "Amortización acumulada de elementos de transporte"}})
      if (!LocalizarRegistro(415, k))
        InsertarRegistroConCampos(415, {k}, {"NOM", "GRU", "SUB", "CTA"},
                                  {QString::fromUtf8(nom), k.left(1).toInt(), k.left(2).toInt(), k.left(3).toInt()});

    principal.Cinta()->ClickenOpcion(95);
    if (auto* f = qobject_cast<TF95*>(principal.Pantalla(95))) {
      Escribir(f->Codigo->Edicion, QStringLiteral("1"));
      Escribir(f->Nombre->Edicion, QStringLiteral("Furgoneta"));
      f->Barra1Cuaderno(1);
      Escribir(f->FechaCompra->Edicion, QStringLiteral("01072023"));
      Escribir(f->PrecioCompra->Edicion, QStringLiteral("1000,00"));
      f->Tipo->setValor(1);
      f->TipoSalidaconCambio();
      f->Periodicidad->setValor(3);
      f->PeriodicidadSalidaconCambio();
      Escribir(f->GastoDotacion->Edicion, QStringLiteral("6813"));
      Escribir(f->AmortizacionAcumulada->Edicion, QStringLiteral("2813"));
      // No forecast this time.
      Mensajes().Responder(false);
      Escribir(f->Porcentaje->Edicion, QStringLiteral("10"));
      f->Nombre->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      grabada = LocalizarRegistro(55, 1);
      f->close();
      QCoreApplication::processEvents();
    }

    principal.Cinta()->ClickenOpcion(14);
    if (auto* f = qobject_cast<TF14*>(principal.Pantalla(14))) {
      abierta14 = true;
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("2023"));
      Teclado::Salir();
      CapturarArtefacto(f, QStringLiteral("Pantalla14.png"));
      Mensajes().Limpiar();
      f->Barra1Funcion(5);
      QCoreApplication::processEvents();
      textos = Mensajes().Textos().join('\n');
      if (LocalizarRegistro2Claves(56, 1, QStringLiteral("2023"))) {
        cargo = std::llround(Columna(56, "IMP").toDouble() * 100);
        serie = Columna(56, "SER").toString().trimmed();
        const QVariant documento = Columna(56, "DOC");
        if (LocalizarRegistro3Claves(6, QStringLiteral("2023"), serie, documento)) {
          concepto = Columna(6, "DES").toString().trimmed();
          fechaAsiento = Columna(6, "FEC").toInt();
        }
        for (int lin = 1; lin <= 2; ++lin)
          if (LocalizarRegistro4Claves(7, QStringLiteral("2023"), serie, documento, lin))
            lineas << QStringLiteral("%1 %2 %3")
                          .arg(Columna(7, "CTA").toString().trimmed())
                          .arg(std::llround(Columna(7, "DEB").toDouble() * 100))
                          .arg(std::llround(Columna(7, "HAB").toDouble() * 100));
      }
      if (LocalizarRegistro(55, 1)) {
        acumulada = std::llround(Columna(55, "AMOACU").toDouble() * 100);
        restante = std::llround(Columna(55, "RES").toDouble() * 100);
      }
      f->close();
      QCoreApplication::processEvents();
    }

    principal.Cinta()->ClickenOpcion(111);
    if (auto* f = qobject_cast<TF111*>(principal.Pantalla(111))) {
      abierta111 = true;
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("2023"));
      Teclado::Salir();
      CapturarArtefacto(f, QStringLiteral("Pantalla111.png"));
      // The PDF output opens the program's PDF preview: its pages are kept
      // as the listing's PDF among the artefacts.
      const QString pdf = QDir::current().filePath(QStringLiteral("artefactos/Listado111.pdf"));
      EstablecerPreviewListado([&](const TDatosReport& d) {
        tipoSalida = d.TipoPreview;
        for (const TPaginaBandas& pg : d.Paginas) textosListado += pg.Textos().join('|');
        if (EscribirPdfListado(d.Paginas, pdf)) paginas = PaginasPdf(pdf);
      });
      f->Barra1Funcion(3);
      QCoreApplication::processEvents();
      EstablecerPreviewListado({});
      if (!f->Listado.Grupos.isEmpty() && !f->Listado.Grupos[0].Filas.isEmpty())
        listado = std::llround(f->Listado.Grupos[0].Filas[0].Ejercicio * 100);
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(grabada);
  ASSERT_TRUE(abierta14);
  EXPECT_EQ(cargo, 5041) << textos.toStdString();
  EXPECT_EQ(serie, QStringLiteral("AUT"));
  EXPECT_EQ(concepto, QStringLiteral("Amortización 1. Furgoneta"));
  EXPECT_EQ(fechaAsiento, 20231231);
  ASSERT_EQ(lineas.size(), 2);
  EXPECT_EQ(lineas[0], dotacion + QStringLiteral(" 5041 0"));
  EXPECT_EQ(lineas[1], amortizacion + QStringLiteral(" 0 5041"));
  EXPECT_EQ(acumulada, 5041);
  EXPECT_EQ(restante, 94959);
  ASSERT_TRUE(abierta111);
  EXPECT_EQ(listado, 5041);
  EXPECT_EQ(tipoSalida, 3);
  EXPECT_TRUE(textosListado.contains(QStringLiteral("Listado de amortización ejercicio 2023")));
  EXPECT_TRUE(textosListado.contains(QStringLiteral("Furgoneta")));
  EXPECT_TRUE(textosListado.contains(QStringLiteral("50,41")));
  EXPECT_EQ(paginas, 1);
}

}  // namespace
