// The whole program, offscreen, on the local engine, as release 15.3 with
// the clock on 15 July 2015: invoices of 2014 and the premises of the 2013
// return written into the demonstration company, the menu entry "Modelo
// 347" opens screen 52 as TFModelo347, which reads 2014 at once and
// calculates it; the return is saved, read again, the premises of 2013 are
// copied in without their amounts, and the screen is saved as a picture
// under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "tax/informative/FormularioModelo347.h"

namespace {

void Factura(int Cod, int Fecha, int Asitip, const char* Cuenta, double Total, QVariantMap Mas = {}) {
  QVariantMap m{{"EJE", "2014"}, {"SER", "M347"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha}, {"DES", "Factura"},
                {"ASITIP", Asitip}, {"DOB", " "}, {"CLIPRO", Cuenta}, {"TOTFAC", Total}, {"NO347", ""},
                {"TIPFAC", 1}, {"TIPRET", 0}};
  for (auto i = Mas.cbegin(); i != Mas.cend(); ++i) m.insert(i.key(), i.value());
  InsertarEnPrograma(6, m);
}

// "LIN|NIF|IMP" of the saved party lines of 2014.
QStringList Lineas() {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(426, QStringLiteral("ANO,TIPDEC,LIN"), QStringLiteral("LIN,NIF,IMP"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("ANO"), 2014)}));
  if (c)
    for (c->First(); !c->Eof(); c->Next())
      r << QStringLiteral("%1|%2|%3")
               .arg(c->FieldByName("LIN")->AsInteger())
               .arg(c->FieldByName("NIF")->AsString().trimmed(),
                    QString::number(c->FieldByName("IMP")->AsFloat(), 'f', 2));
  return r;
}

TEST(ProgramaFormularioModelo347, SeAbreDesdeElMenuCalculaGrabaYCopiaLosInmuebles) {
  for (int f : {6, 415, 425, 426, 427}) tablas_catalogo::ColumnasInstaladas(f);
  TTrabajoLocalPrueba local;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"),
                        {QStringLiteral("Contabilidad General,15.3.0,,")});
  bool encontrada = false, abierta = false;
  QString clase;
  QStringList calculadas, grabadas, inmuebles, mensajes;
  int relineas = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    InsertarEnPrograma(415, {{"COD", "43099991"}, {"NOM", "CLIENTE DEL 347"}, {"NIF", "B26636894"}, {"TIP", 1},
                             {"POS", 28001}, {"PAI", "ES"}});
    InsertarEnPrograma(415, {{"COD", "40099991"}, {"NOM", "PROVEEDOR DEL 347"}, {"NIF", "A11111119"}, {"TIP", 2},
                             {"POS", 8001}, {"PAI", "ES"}});
    Factura(1, 20140310, 1, "43099991", 2000);
    Factura(2, 20141001, 1, "43099991", 1500);
    Factura(3, 20140505, 2, "40099991", 8000, {{"TIPFAC", 6}});
    InsertarEnPrograma(427, {{"ANO", 2013}, {"TIPDEC", 1}, {"LIN", 1}, {"NOM", "INQUILINO"}, {"NIF", "C33333333"},
                             {"IMP", 12000.0}, {"SIT", 1}, {"REFCAT", "1234567AB1234C0001XY"}, {"POS", 28001}});
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.EsSociedad = true;
    p.DevolucionMensual = false;

    TRibbonVZK* cinta = principal.Cinta();
    for (const TPestanaRibbon& pe : cinta->Modelo.Pestanas)
      for (const TGrupoRibbon& g : pe.Grupos)
        for (const TBotonRibbon& b : g.Botones)
          if (b.Numero == 52) encontrada = !b.Desabilitado;
    Mensajes().Limpiar();
    Mensajes().Responder(true);  // calculate the new return
    cinta->ClickenOpcion(52);
    QWidget* w = principal.Pantalla(52);
    if (w) clase = QString::fromLatin1(w->metaObject()->className());
    auto* f = qobject_cast<TFModelo347*>(w);
    abierta = f != nullptr;
    if (f) {
      TClientDataSet* d = f->Barra1->FicheroDetalle(1);
      for (d->First(); !d->Eof(); d->Next())
        calculadas << QStringLiteral("%1|%2|%3|%4")
                          .arg(d->FieldByName("LIN")->AsInteger())
                          .arg(d->FieldByName("TIP")->AsString().trimmed(),
                               d->FieldByName("NIF")->AsString().trimmed(),
                               QString::number(d->FieldByName("IMP")->AsFloat(), 'f', 2));
      if (f->Barra1->Grabacion()) grabadas = Lineas();
      // Read again (the save leaves a new entry): the saved return, no offer.
      f->Ejercicio->setValor(2014);
      f->EjercicioSalidaconCambio();
      f->TipoDeclaracion->setValor(1);
      f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
      relineas = f->Barra1->FicheroDetalle(1)->RecordCount();
      f->Barra3Funcion(5);
      // The copied premises wait in the buffer for their amounts.
      TClientDataSet* p = f->Barra1->FicheroDetalle(2);
      for (p->First(); !p->Eof(); p->Next())
        inmuebles << QStringLiteral("%1|%2|%3")
                         .arg(p->FieldByName("LIN")->AsInteger())
                         .arg(p->FieldByName("NIF")->AsString().trimmed(),
                              QString::number(p->FieldByName("IMP")->AsFloat(), 'f', 2));
      f->ClickenPestana(1);
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/FormularioModelo347_Inmuebles.png"));
      f->ClickenPestana(0);
      principal.grab().save(QStringLiteral("capturas/FormularioModelo347_Declarados.png"));
    }
    mensajes << Mensajes().Textos();
    principal.close();
    FijarReloj(QDateTime());
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(encontrada);
  ASSERT_TRUE(abierta) << clase.toStdString() << "\n" << mensajes.join('\n').toStdString();
  EXPECT_EQ(calculadas, QStringList({"1|A|A11111119|8000.00", "2|B|B26636894|3500.00"}))
      << mensajes.join('\n').toStdString();
  EXPECT_EQ(grabadas, QStringList({"1|A11111119|8000.00", "2|B26636894|3500.00"}));
  EXPECT_EQ(relineas, 2);
  EXPECT_EQ(inmuebles, QStringList({"1|C33333333|0.00"})) << mensajes.join('\n').toStdString();
  EXPECT_EQ(mensajes.count(QStringLiteral("El modelo 347 no está calculado|Confirme que desea realizar el cálculo")),
            1)
      << mensajes.join('\n').toStdString();
}

}  // namespace
