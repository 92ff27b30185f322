// The whole program, offscreen, on the local engine, as release 15.3 with
// the clock on 15 July 2015: intra-Community invoices of the second
// quarter of 2015 written into the demonstration company, the ribbon entry
// "Modelo 349" opens screen 144, the second quarter is typed and
// calculated, button 7 saves the declaration and writes the agency file
// into the agency folder, and the screen is saved as a picture.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "tax/informative/P144.h"

namespace {

// Seeds four invoices and two intra-Community accounts from inside the running program, drives the
// declaration screen as a user would, and compares three results: the lines calculated on screen,
// the rows saved in table 433 and the text file. The work happens in the AlEntrar callback, which
// Ejecutar runs; it copies its findings into locals of the test and closes the main window. The
// checks come after Ejecutar returns, so a failed assertion cannot skip that close.
void Factura(int Cod, int Fecha, int Asitip, int Tipfac, const char* Cuenta, double Base) {
  InsertarEnPrograma(6, {{"EJE", "2015"}, {"SER", "M349"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha},
                         {"DES", "Factura"}, {"ASITIP", Asitip}, {"DOB", " "}, {"CLIPRO", Cuenta}, {"TOTBAS", Base},
                         {"TIPFAC", Tipfac}});
}

// "LIN|CODPAS|NIF|BASIMP|CLA" of the saved lines of the second quarter.
QStringList Grabadas() {
  // A query that does not open gives an empty list, which then fails the comparison with the two
  // expected lines. The order ends in LIN, so the result can be compared as a sequence.
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(433, QStringLiteral("ANO,TIPDEC,PER,LIN"),
                                         QStringLiteral("LIN,CODPAS,NIF,BASIMP,CLA"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("ANO"), 2015),
                                                       Igual(QStringLiteral("PER"), 15)}));
  if (c)
    for (c->First(); !c->Eof(); c->Next())
      r << QStringLiteral("%1|%2|%3|%4|%5")
               .arg(c->FieldByName("LIN")->AsInteger())
               .arg(c->FieldByName("CODPAS")->AsString().trimmed(), c->FieldByName("NIF")->AsString().trimmed(),
                    QString::number(c->FieldByName("BASIMP")->AsFloat(), 'f', 2))
               .arg(c->FieldByName("CLA")->AsInteger());
  return r;
}

TEST(ProgramaModelo349, SeAbreDesdeLaCintaCalculaUnTrimestreGrabaYEscribeElFichero) {
  for (int f : {6, 415, 432, 433}) tablas_catalogo::ColumnasInstaladas(f);
  TTrabajoLocalPrueba local;
  QTemporaryDir agencia;
  // Declared after the agency folder, so it is destroyed first and the folder outlives the program
  // that writes into it.
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"),
                        {QStringLiteral("Contabilidad General,15.3.0,,")});
  bool habilitada = false, abierta = false;
  QString empresa;
  QStringList calculadas, grabadas, mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    InsertarEnPrograma(415, {{"COD", "43000005"}, {"NOM", "CLIENT FRANCE"}, {"NIF", "FR12345678901"}, {"TIP", 1},
                             {"TIPIDE", 2}, {"PAI", "FR"}});
    InsertarEnPrograma(415, {{"COD", "40000015"}, {"NOM", "LIEFERANT GMBH"}, {"NIF", "DE123456789"}, {"TIP", 2},
                             {"PAI", "DE"}});
    Factura(1, 20150410, 1, 2, "43000005", 1000);
    Factura(2, 20150611, 1, 2, "43000005", 234.56);
    Factura(3, 20150515, 2, 8, "40000015", 800);
    // Only the first two sales add up for the French customer: 1000 + 234.56 = 1234.56. Were this
    // one let in, the line would read 101233.56.
    Factura(4, 20150320, 1, 2, "43000005", 99999);  // the first quarter: left out
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("MUNOZ E HIJOS SL");
    p.Telefono = QStringLiteral("915551234");
    p.PersonaContacto = QStringLiteral("ANA PEREZ");
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    // The company's database name is part of the file name looked for after the run.
    if (TAplicacion* a = ObtenerAplicacion()) empresa = a->BDatos;
    Escritorio().Limpiar();

    habilitada = HabilitadaEnCinta(principal, 144);
    Mensajes().Limpiar();
    EnCinta(principal, 144);
    auto* f = qobject_cast<TF144*>(principal.Pantalla(144));
    abierta = f != nullptr;
    if (f) {
      // Answers are queued before the step that asks, because the question comes up inside the
      // call and the test gets no turn until it returns.
      Mensajes().Responder(true);  // calculate the new declaration
      f->TipoDeclaracion->setValor(1);
      f->Periodo->setValor(15);
      // Leaving the key field is simulated once the type and the period are both set; the detail
      // rows are read straight afterwards.
      f->Barra1->SalidaCampoClave(3, f->Periodo);
      // These are the screen's own rows, read before saving, so a wrong calculation can be told
      // apart from a wrong save.
      TClientDataSet* d = f->Barra1->FicheroDetalle(1);
      for (d->First(); !d->Eof(); d->Next())
        calculadas << QStringLiteral("%1|%2|%3")
                          .arg(d->FieldByName("LIN")->AsInteger())
                          .arg(d->FieldByName("NIF")->AsString().trimmed(),
                               QString::number(d->FieldByName("BASIMP")->AsFloat(), 'f', 2));
      CapturarArtefacto(&principal, QStringLiteral("Modelo349.png"));
      Mensajes().Responder(false);  // not the agency's page
      // If the button is not found nothing is saved, and the comparison of the saved lines fails.
      if (QToolButton* b = f->Barra1->Icono(7)) b->click();
      grabadas = Grabadas();
    }
    mensajes = Mensajes().Textos();
    principal.close();
    FijarReloj(QDateTime());
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(habilitada);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(calculadas, QStringList({"2|FR12345678901|1234.56", "3|DE123456789|800.00"}))
      << mensajes.join('\n').toStdString();
  // The sales line carries CLA 1 and the purchase line CLA 3; CODPAS holds the two letters that
  // open the NIF.
  EXPECT_EQ(grabadas, QStringList({"2|FR|FR12345678901|1234.56|1", "3|DE|DE123456789|800.00|3"}));
  const QString nombre = QStringLiteral("349_2015_2T_%1.349").arg(empresa);
  QFile fichero(QDir(agencia.path()).filePath(nombre));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << mensajes.join('\n').toStdString();
  const QList<QByteArray> r = fichero.readAll().split('\n');
  // Three line feeds split the text into four pieces: the declarant's record, two operator records
  // and what follows the last line feed.
  ASSERT_EQ(r.size(), 4);
  EXPECT_EQ(r[0].left(8), "13492015");
  EXPECT_EQ(r[0].mid(135, 2), "2T");
  // Offsets count from zero. The field is 17 wide and filled with spaces on the right: 13
  // characters and 4 spaces here, 11 and 6 in the next record.
  EXPECT_EQ(r[1].mid(75, 17), "FR12345678901    ");
  EXPECT_EQ(r[2].mid(75, 17), "DE123456789      ");
  ASSERT_FALSE(mensajes.isEmpty());
  EXPECT_TRUE(mensajes.last().startsWith("Fichero generado: ")) << mensajes.last().toStdString();
  // The question about the agency's page was answered no, so no address may have been opened since
  // the desktop was cleared.
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

}  // namespace
