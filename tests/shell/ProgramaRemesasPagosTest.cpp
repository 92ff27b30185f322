// The whole program, offscreen, with the demonstration company open on the
// local engine: the folder of the payment remittances set on "Parámetros
// Documentos de Pago" (screen 185) from its ribbon button, then
// "Generación de remesas de pagos" (screen 146) loads the pending payment
// with F5, saves and posts remittance 7 and writes its SEPA XML file with
// F8, which validates against the published schema; the refusals of F5 and
// F1, the inclusion of lines turned over, a number taken by another
// workstation, browsing and deleting a posted remittance.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "accounting/RemesasPagos.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Iban.h"
#include "controls/Ruta.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/banking/P146.h"
#include "ledger/banking/P185.h"
#include "listings/data/SalidasListado.h"
#include "platform/report/MotorBandas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "shell/RibbonVZK.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/ValidacionXML.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

#include "RemesasPagosPrueba.h"

namespace {

using namespace remesas_pagos;

class ProgramaRemesasPagosTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaRemesasPagosTest, LaRemesaSeGrabaContabilizaYEscribeSuFicheroDesdeElMenu) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);
  QTemporaryDir carpeta;
  QStringList enCinta, avisos;
  bool grabada185 = false;
  QString ruta, marcas, cabecera, fichero, asiento, conceptoLinea;
  int lineas = -1, siguiente = -1;
  double total = 0;
  TResultadoValidacion validacion;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    for (int n : {185, 146})
      if (HabilitadaEnCinta(principal, n)) enCinta << QString::number(n);
    principal.Cinta()->ClickenOpcion(185);
    if (auto* f = qobject_cast<TF185*>(principal.Pantalla(185))) {
      Escribir(f->RutaPagos, carpeta.path());
      CapturarArtefacto(f, QStringLiteral("Pantalla185.png"));
      f->Barra1->setHayModificacion(true);
      grabada185 = f->Barra1->Grabacion();
      ruta = ParametrosActual().RutaRemesasPagos;
      f->Barra1->setHayModificacion(false);
      f->close();
      QCoreApplication::processEvents();
    }
    principal.Cinta()->ClickenOpcion(146);
    if (auto* f = qobject_cast<TF146*>(principal.Pantalla(146))) {
      Escribir(f->Remesa, QStringLiteral("7"));
      Cabecera146(f);
      Tecla(f, Qt::Key_F5);
      lineas = f->TotalRecibos->Ve();
      total = f->Total->Valor().toDouble();
      CapturarArtefacto(f, QStringLiteral("Pantalla146.png"));
      Mensajes().Limpiar();
      Tecla(f, Qt::Key_F8);
      avisos = Mensajes().Textos();
      fichero = f->NombreFichero;
      siguiente = f->Remesa->Ve();
      cabecera = Cabecera(7);
      marcas = Marcas();
      if (LocalizarRegistro(73, 7)) {
        const QString per = ColumnaPrograma(73, "PERCON"), doc = ColumnaPrograma(73, "DOCCON");
        if (LocalizarRegistro4Claves(7, per, QStringLiteral("AUT"), doc.toInt(), 2))
          conceptoLinea = ColumnaPrograma(7, "CTA") + '|' + ColumnaPrograma(7, "DEB") + '|' + ColumnaPrograma(7, "DES");
        asiento = per;
      }
      if (!fichero.isEmpty()) validacion = ValidarXML(fichero, RutaEsquema(QStringLiteral("sepa/pain.001.001.03.xsd")));
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(enCinta, (QStringList{"185", "146"}));
  EXPECT_TRUE(grabada185);
  EXPECT_EQ(QDir::cleanPath(ruta), QDir::cleanPath(carpeta.path()));
  EXPECT_EQ(lineas, 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(std::llround(total * 100), 123456);
  EXPECT_EQ(cabecera, QStringLiteral("20240315|%1|1234.56|1|4|20240320|AUT").arg(Cuenta("5721")));
  EXPECT_EQ(marcas, QStringLiteral("Remesa: 7 - Cargo: 15/03/2024|*|*|7|AUT"));
  EXPECT_EQ(asiento, QStringLiteral("2024"));
  EXPECT_EQ(conceptoLinea, QStringLiteral("%1|1234.56|Pago S/Fra. Nº F-2024/015 - Remesa 7").arg(Cuenta("4001")));
  EXPECT_TRUE(fichero.startsWith(QDir(carpeta.path()).filePath(QString()))) << fichero.toStdString();
  EXPECT_TRUE(fichero.endsWith(QStringLiteral("00007.XML"))) << fichero.toStdString();
  EXPECT_TRUE(QFile::exists(fichero));
  EXPECT_EQ(validacion.Codigo, 0) << validacion.PrimerError.toStdString();
  EXPECT_EQ(avisos, (QStringList{QStringLiteral("Remesa generada correctamente|") + fichero}));
  // The screen is cleared for the next number.
  EXPECT_EQ(siguiente, 8);
}

// The remittance's total shows its decimals, as the books print it: two
// payments of 2.420,00 and 550,00 loaded with F5 make "2.970,00".
TEST(ProgramaRemesasPagosTotal, ElTotalDeLaRemesaMuestraSusDecimales) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString total;
  int recibos = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TF146* f = RemesaDeDosPagos(principal);
    if (!f) return;
    recibos = f->TotalRecibos->Ve();
    total = f->Total->Text();
    CerrarSinGrabar(f);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(recibos, 2) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(total, QStringLiteral("2.970,00"));
}

// "Visualizar Remesa" (F6) and "Imprimir Remesa" (F7) close the listing
// with the remittance's total in the "Importe" column: 2.420,00 + 550,00
// make 2.970,00 on the line of "Total (2 registros)".
class ProgramaRemesasPagosListado : public ::testing::TestWithParam<int> {};

TEST_P(ProgramaRemesasPagosListado, ElListadoDeLaRemesaLlevaSuTotal) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  // The machine has a printer.
  entorno.Sistema.impresoras = {QStringLiteral("Oficina")};
  QList<TPaginaBandas> paginas;
  int salidas = 0;
  EstablecerPreviewListado([&](const TDatosReport& d) {
    paginas = d.Paginas;
    ++salidas;
  });
  EstablecerImpresoraListado([&](const TDatosReport& d, const QString&) {
    paginas = d.Paginas;
    salidas += 10;
    return true;
  });
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TF146* f = RemesaDeDosPagos(principal);
    if (!f) return;
    Tecla(f, GetParam() == 6 ? Qt::Key_F6 : Qt::Key_F7);
    CerrarSinGrabar(f);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerImpresoraListado({});
  EstablecerPreviewListado({});
  // F6 previews, F7 prints.
  EXPECT_EQ(salidas, GetParam() == 6 ? 1 : 10);
  ASSERT_EQ(paginas.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  const TPaginaBandas& p = paginas.first();
  EXPECT_TRUE(p.Textos().contains(QStringLiteral("Remesa Nº 7"))) << p.Textos().join('|').toStdString();
  const QStringList resumen = p.TextosBanda(QStringLiteral("BandaResumen"));
  EXPECT_TRUE(resumen.contains(QStringLiteral("Total (2 registros)"))) << resumen.join('|').toStdString();
  EXPECT_TRUE(resumen.contains(QStringLiteral("2.970,00"))) << resumen.join('|').toStdString();
  // Under the amounts of the lines, right-aligned with them.
  const TMarcaPagina* linea = p.Marca(QStringLiteral("2.420,00"));
  const TMarcaPagina* total = p.Marca(QStringLiteral("2.970,00"));
  ASSERT_TRUE(linea && total);
  EXPECT_EQ(total->Banda, QStringLiteral("BandaResumen"));
  EXPECT_NEAR(total->Caja.right(), linea->Caja.right(), 1.0);
  EXPECT_GT(total->Caja.top(), linea->Caja.top());
}

INSTANTIATE_TEST_SUITE_P(Funciones, ProgramaRemesasPagosListado, ::testing::Values(6, 7),
                         [](const auto& i) { return i.param == 6 ? "Visualizar" : "Imprimir"; });

// "Imprimir Remesa" (F7) on a workstation with a printer whose job fails:
// the remittance is saved first, and as its listing was not made the form
// keeps it, number, lines and total, to be sent again; a job that goes
// through then starts the next remittance.
TEST(ProgramaRemesasPagosListadoFallido, UnListadoQueNoSeHaceDejaLaRemesaEnPantalla) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Sistema.impresoras = {QStringLiteral("Oficina")};
  bool imprime = false;
  int trabajos = 0;
  EstablecerImpresoraListado([&](const TDatosReport&, const QString&) {
    ++trabajos;
    return imprime;
  });
  int remesa = 0, recibos = 0, siguiente = 0;
  QString total, cabecera;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TF146* f = RemesaDeDosPagos(principal);
    if (!f) return;
    Tecla(f, Qt::Key_F7);
    remesa = f->Remesa->Ve();
    recibos = f->TotalRecibos->Ve();
    total = f->Total->Text().trimmed();
    cabecera = Cabecera(7);
    imprime = true;
    Tecla(f, Qt::Key_F7);
    siguiente = f->Remesa->Ve();
    CerrarSinGrabar(f);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerImpresoraListado({});
  EXPECT_EQ(trabajos, 2) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(cabecera, QStringLiteral("20240315|%1|2970|2|4|20240320|AUT").arg(Cuenta("5721")));
  EXPECT_EQ(remesa, 7);
  EXPECT_EQ(recibos, 2);
  EXPECT_EQ(total.toStdString(), "2.970,00");
  EXPECT_EQ(siguiente, 8);
}

TEST_P(ProgramaRemesasPagosTest, LasComprobacionesLaSeleccionElOtroPuestoYElBorrado) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);
  QStringList existe, sinPeriodo, sinSerie, sinRecibos, sinFecha, pregunta;
  QString cabeceraSinFecha, trasOtroPuesto, marcasGrabada, marcasBorrada, cabeceraBorrada;
  int tras16 = -1, vuelta16 = -1, numeroTras = -1, navegaAnterior = -1, navegaSiguiente = -1, ofrecida = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    TF146* f = AbrirRemesas(principal);
    if (!f) return;
    // A document range needs the period, then the series.
    Escribir(f->DocumentoInicial, QStringLiteral("1"));
    Mensajes().Limpiar();
    Tecla(f, Qt::Key_F5);
    sinPeriodo = Mensajes().Textos();
    Escribir(f->Periodo, QStringLiteral("2024"));
    Mensajes().Limpiar();
    Tecla(f, Qt::Key_F5);
    sinSerie = Mensajes().Textos();
    Escribir(f->SerieDocumentos, QStringLiteral("A"));
    Cabecera146(f);
    Tecla(f, Qt::Key_F5);
    // Every line out: F1 is refused; back in with F16 again.
    if (QToolButton* b = f->Barra1->Icono(16))
      b->click();
    else
      ADD_FAILURE() << "no button for function 16";
    QCoreApplication::processEvents();
    tras16 = f->TotalRecibos->Ve();
    Mensajes().Limpiar();
    Tecla(f, Qt::Key_F1);
    sinRecibos = Mensajes().Textos();
    f->InvertirSeleccion();
    vuelta16 = f->TotalRecibos->Ve();
    // No date: refused before anything is written.
    f->Fecha->setVf(0);
    Mensajes().Limpiar();
    Tecla(f, Qt::Key_F1);
    sinFecha = Mensajes().Textos();
    cabeceraSinFecha = Cabecera(f->Remesa->Ve());
    f->Fecha->setVf(20240315);
    // Another workstation saves number 1 meanwhile: yes takes 2.
    InsertarRegistroConCampos(73, {QString::number(f->Remesa->Ve())}, {"FEC", "CODENT"},
                              {20240310, QStringLiteral("otro")});
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    Tecla(f, Qt::Key_F1);
    for (const TMensajeMostrado& m : Mensajes().Confirmaciones()) pregunta << m.linea1 + '|' + m.linea2;
    trasOtroPuesto = Cabecera(2);
    numeroTras = f->Remesa->Ve();
    marcasGrabada = Marcas();
    // A saved number: F5 is refused; browsing goes from 3 to 2 and back.
    Escribir(f->Remesa, QStringLiteral("2"));
    Mensajes().Limpiar();
    Tecla(f, Qt::Key_F5);
    existe = Mensajes().Textos();
    Tecla(f, Qt::Key_F10);
    navegaAnterior = f->Remesa->Ve();
    Tecla(f, Qt::Key_F11);
    navegaSiguiente = f->Remesa->Ve();
    // Deleting the posted remittance gives the payment back to F5.
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    Tecla(f, Qt::Key_F2);
    cabeceraBorrada = Cabecera(2);
    marcasBorrada = Marcas();
    Escribir(f->Remesa, QStringLiteral("5"));
    Tecla(f, Qt::Key_F5);
    ofrecida = f->TotalRecibos->Ve();
    f->close();
    QCoreApplication::processEvents();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(sinPeriodo, (QStringList{"Debe indicar el Periodo|Si se quiere filtrar por nº de documento"}));
  EXPECT_EQ(sinSerie, (QStringList{"Debe indicar la Serie|Si se quiere filtrar por nº de documento"}));
  EXPECT_EQ(tras16, 0);
  EXPECT_EQ(sinRecibos, (QStringList{"No ha seleccionado ningun recibo|"}));
  EXPECT_EQ(vuelta16, 1);
  EXPECT_EQ(sinFecha, (QStringList{"Se debe de especificar la fecha de cargo de la remesa|"}));
  EXPECT_EQ(cabeceraSinFecha, QString());
  EXPECT_EQ(pregunta, (QStringList{"El Registro ha sido grabado desde otro terminal|"
                                   "¿Desea que el programa le asigna otro Codigo?"}));
  EXPECT_EQ(trasOtroPuesto, QStringLiteral("20240315|%1|1234.56|1|4|20240320|AUT").arg(Cuenta("5721")));
  EXPECT_EQ(numeroTras, 3);
  EXPECT_EQ(marcasGrabada, QStringLiteral("Remesa: 2 - Cargo: 15/03/2024|*|*|2|AUT"));
  EXPECT_EQ(existe, (QStringList{"La remesa Nº 2 ya existe|Para cargar recibos cree una remesa nueva"}));
  EXPECT_EQ(navegaAnterior, 1);
  EXPECT_EQ(navegaSiguiente, 2);
  EXPECT_EQ(cabeceraBorrada, QString());
  EXPECT_EQ(marcasBorrada, QStringLiteral("|||0|"));
  EXPECT_EQ(ofrecida, 1);
}

// A search that finds no pending payment says so; the kind of document
// selects by the due-date type of each payment.
TEST_P(ProgramaRemesasPagosTest, UnaBusquedaSinRecibosLoDice) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);
  QStringList sinTipo, conTipo;
  int encontrados = -1, conSuTipo = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    InsertarRegistroConCampos(28, {QStringLiteral("TRF")}, {"NOM", "TIP"}, {QStringLiteral("Transferencia"), 3});
    TF146* f = AbrirRemesas(principal);
    if (!f) return;
    // "Sin documento": the payment has no due-date type yet.
    f->Documento->setValor(3);
    Mensajes().Limpiar();
    Tecla(f, Qt::Key_F5);
    sinTipo = Mensajes().Textos();
    encontrados = f->TotalRecibos->Ve();
    InsertarRegistroConCampos(27, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("15"),
                                   QStringLiteral("1")},
                              {"TIPVEN"}, {QStringLiteral("TRF")});
    Mensajes().Limpiar();
    Tecla(f, Qt::Key_F5);
    conTipo = Mensajes().Textos();
    conSuTipo = f->TotalRecibos->Ve();
    f->close();
    QCoreApplication::processEvents();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(sinTipo, (QStringList{"No hay datos que mostrar|"}));
  EXPECT_EQ(encontrados, 0);
  EXPECT_EQ(conTipo, QStringList{});
  EXPECT_EQ(conSuTipo, 1);
}

// Through the menu on the local engine; the routines the screen calls are
// tested on both engines by the remittance engine's tests.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaRemesasPagosTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
