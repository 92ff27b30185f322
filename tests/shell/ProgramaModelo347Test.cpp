// The whole program, offscreen, on the local engine, as a release before
// 15.2 (version file 15.1.0): invoices of 2013 written into the
// demonstration company, the menu entry "Modelo 347" opens screen 52,
// 2013 is read and calculated, button 7 saves the declaration and writes
// the agency file into the agency folder, and both pages are saved as
// pictures under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "tax/informative/P52.h"

namespace {

// Carries three invoices through to the yearly declaration and checks it on the screen, in the
// saved rows and as a file. Factura writes each invoice with its total and the account of its
// party; the party's record, inserted under the same account, supplies the tax number. The
// AlEntrar callback does the inserting, opening, calculating and saving while Ejecutar() runs, and
// leaves its findings in locals for the checks after it. Parties and invoices must exist before
// the screen calculates, and the declared lines must be read before the save.
void Factura(int Cod, int Fecha, int Asitip, const char* Cuenta, double Total) {
  InsertarEnPrograma(6, {{"EJE", "2013"}, {"SER", "M347"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha},
                         {"DES", "Factura"}, {"ASITIP", Asitip}, {"DOB", " "}, {"CLIPRO", Cuenta}, {"TOTFAC", Total},
                         {"NO347", ""}});
}

TEST(ProgramaModelo347, SeAbreDesdeElMenuCalculaGrabaYEscribeElFichero) {
  for (int f : {6, 415, 425, 426, 427}) tablas_catalogo::ColumnasInstaladas(f);
  TTrabajoLocalPrueba local;
  QTemporaryDir agencia;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  // Placed in the program's folder before Ejecutar(), so the version is already there when the
  // program starts.
  entorno.Raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"),
                        {QStringLiteral("Contabilidad General,15.1.0,,")});
  bool encontrada = false, abierta = false;
  QString clase;
  QStringList lineas, grabadas, mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(415, {{"COD", "43099991"}, {"NOM", "CLIENTE DEL 347"}, {"NIF", "B11111111"}, {"TIP", 1},
                             {"POS", 28001}, {"PAI", "ES"}});
    InsertarEnPrograma(415, {{"COD", "40099991"}, {"NOM", "PROVEEDOR DEL 347"}, {"NIF", "A22222222"}, {"TIP", 2},
                             {"POS", 9001}, {"PAI", "ES"}});
    // Two invoices for the same customer in different quarters, 2000 and 1500, must come out as
    // one declared line of 3500.00. The supplier's single invoice gives 8000.00.
    Factura(1, 20130310, 1, "43099991", 2000);
    Factura(2, 20131001, 1, "43099991", 1500);
    Factura(3, 20130505, 2, "40099991", 8000);
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.PersonaContacto = QStringLiteral("ANA LOPEZ");
    p.Telefono = QStringLiteral("912345678");
    // The folder is given with its closing slash.
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    p.EsSociedad = p.DevolucionMensual = false;
    DatosPrincipal().AnoVersion2 = 2014;
    Escritorio().Limpiar();

    TRibbonVZK* cinta = principal.Cinta();
    // Checks the ribbon before clicking: encontrada stays false both when number 52 is missing and
    // when its button is disabled.
    for (const TPestanaRibbon& pe : cinta->Modelo.Pestanas)
      for (const TGrupoRibbon& g : pe.Grupos)
        for (const TBotonRibbon& b : g.Botones)
          if (b.Numero == 52) encontrada = !b.Desabilitado;
    cinta->ClickenOpcion(52);
    QWidget* w = principal.Pantalla(52);
    // The class name is kept for the failure message, where it tells a screen of another class
    // from no screen at all.
    if (w) clase = QString::fromLatin1(w->metaObject()->className());
    auto* f = qobject_cast<TF52*>(w);
    abierta = f != nullptr;
    if (f) {
      Mensajes().Limpiar();
      Mensajes().Responder(true);
      f->Ejercicio->setValor(2013);
      // Setting the value does not run the field's exit handler, so it is called here, before the
      // declaration type is filled in.
      f->EjercicioSalidaconCambio();
      f->TipoDeclaracion->setValor(1);
      // Leaving the second key field completes the key. The bar then looks for the 2013
      // declaration and the calculation is accepted by the answer given above.
      f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
      TClientDataSet* d = f->Barra1->FicheroDetalle(1);
      // Walks the lines on the screen. The expected result numbers them from 2, with A22222222
      // before B11111111, the supplier first although its invoice was inserted last.
      for (d->First(); !d->Eof(); d->Next())
        lineas << QStringLiteral("%1|%2|%3")
                      .arg(d->FieldByName("LIN")->AsInteger())
                      .arg(d->FieldByName("NIF")->AsString().trimmed(),
                           QString::number(d->FieldByName("IMP")->AsFloat(), 'f', 2));
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/Modelo347_Declarados.png"));
      // The second page is brought to the front for its picture, and the first one is put back
      // before the work goes on.
      f->Cuaderno->setCurrentIndex(1);
      principal.grab().save(QStringLiteral("capturas/Modelo347_Inmuebles.png"));
      f->Cuaderno->setCurrentIndex(0);
      f->Fecha->setValor(20140120);
      Mensajes().Responder(false);  // no web page
      f->Barra1Funcion(7);
      // Reads the saved lines from the database and not from the screen, filtered to 2013. If the
      // query does not open, grabadas stays empty and its expectation fails.
      const TConsultaAbierta c(AbrirConsulta(426, QStringLiteral("ANO,TIPDEC,LIN"), QStringLiteral("LIN,NIF"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("ANO"), 2013)}));
      if (c)
        for (c->First(); !c->Eof(); c->Next())
          grabadas << QStringLiteral("%1|%2").arg(c->FieldByName("LIN")->AsInteger()).arg(
                          c->FieldByName("NIF")->AsString().trimmed());
    }
    // Taken before closing, so that the last text is still the one from function 7.
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(encontrada);
  ASSERT_TRUE(abierta) << clase.toStdString() << "\n" << mensajes.join('\n').toStdString();
  EXPECT_EQ(lineas, QStringList({"2|A22222222|8000.00", "3|B11111111|3500.00"})) << mensajes.join('\n').toStdString();
  EXPECT_EQ(grabadas, QStringList({"2|A22222222", "3|B11111111"}));
  // The folder is new and temporary, so a single file in it is the one written by function 7.
  const QFileInfoList ficheros = QDir(agencia.path()).entryInfoList(QDir::Files);
  ASSERT_EQ(ficheros.size(), 1) << mensajes.join('\n').toStdString();
  // The beginning and the end of the name are checked; the part between them is left open.
  EXPECT_TRUE(ficheros[0].fileName().startsWith("347_2013_")) << ficheros[0].fileName().toStdString();
  EXPECT_TRUE(ficheros[0].fileName().endsWith(".347"));
  QFile fichero(ficheros[0].filePath());
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
  const QByteArray bytes = fichero.readAll();
  // The declarant and its two parties, 500 characters and CR LF each.
  EXPECT_EQ(bytes.size(), 3 * 502) << bytes.toStdString();
  // last() needs a list that is not empty, so this is asserted first. The notice of the generated
  // file must be the final message of the session.
  ASSERT_FALSE(mensajes.isEmpty());
  EXPECT_TRUE(mensajes.last().startsWith("Ficheros generados: ")) << mensajes.last().toStdString();
}

}  // namespace
