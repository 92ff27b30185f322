// The whole program, offscreen, on the local engine: the invoices of the
// worked second quarter of 2015 written into the demonstration company on
// 15 July 2015, the menu entry of screen 270 proposes 2015 "2T", the
// calculation is accepted and saved with its lines, the screen steps back
// to the first quarter and forward again to the stored return, and the
// page is saved as a picture under capturas/ of the working folder. The
// saved return posts its settlement entry, which the "Diario" panel opens
// in screen 6.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTabWidget>

#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "app/DatosPrincipal.h"
#include "data/BorrarRegistros.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "ledger/entries/P06.h"
#include "listings/PanelBarra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "tax/vat/P270.h"

namespace {

void Asiento(const char* Serie, int Cod, int Fecha, int Asitip, int Tipfac, double Base, double Por, double Cuo,
             const std::array<double, 3>& Recargo = {0, 0, 0}) {
  InsertarEnPrograma(6, {{"EJE", "2015"}, {"SER", Serie}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha},
                         {"DES", "Factura"}, {"ASITIP", Asitip}, {"DOB", ""}, {"TIPFAC", Tipfac}, {"IMP2", 0},
                         {"BIVA1", Base}, {"PIVA1", Por}, {"CIVA1", Cuo}, {"BREC1", Recargo[0]},
                         {"PREC1", Recargo[1]}, {"CREC1", Recargo[2]}});
}

// The company's VAT subaccounts replaced by the ones the entry posts to.
void CuentasIVA() {
  BorrarRegistros(401, TCadenaFiltro());
  struct {
    int Tip;
    double Por;
    const char *Sop, *Rep;
  } filas[] = {{3, 21, "47200021", "47700021"}, {3, 10, "47200010", "47700010"}, {3, 4, "47200004", "47700004"},
               {5, 5.2, "47200052", "47700052"}, {7, 0, "47200700", "47700700"}, {13, 0, "47201300", "47701300"},
               {4, 0, "47200400", "47700400"},  {11, 0, "47201100", "47701100"}};
  int num = 0;
  for (const auto& x : filas)
    InsertarEnPrograma(401, {{"COD", 1}, {"NUM", ++num}, {"TIP", x.Tip}, {"POR", x.Por}, {"IVASOP", x.Sop},
                             {"IVAREP", x.Rep}});
}

struct TRelojFijo {
  TRelojFijo() { FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0))); }
  ~TRelojFijo() { FijarReloj(MomentoPrueba()); }
};

TEST(ProgramaLiquidacion303, SeAbreDesdeElMenuCalculaGrabaYRecorre) {
  for (int f : {6, 20, 76, 401, 409, 440, 441, 451}) tablas_catalogo::ColumnasInstaladas(f);
  const TRelojFijo reloj;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, grabada = false;
  QString propuesto, casillas, vuelta;
  QStringList mensajes;
  int lineas = 0, lineasGrabadas = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    Asiento("FE", 1, 20150410, 1, 1, 1000, 21, 210);
    Asiento("FE", 2, 20150420, 1, 1, 500, 10, 50);
    Asiento("FE", 7, 20150421, 1, 1, 200, 4, 8);
    Asiento("FE", 3, 20150505, 1, 1, 300, 21, 63, {300, 5.2, 15.60});
    Asiento("FE", 4, 20150515, 1, 2, 2000, 0, 0);
    Asiento("FE", 5, 20150601, 1, 6, 1500, 0, 0);
    Asiento("FE", 6, 20150610, 1, 3, 800, 0, 0);
    Asiento("FR", 1, 20150415, 2, 1, 400, 21, 84);
    Asiento("FR", 2, 20150520, 2, 2, 1000, 21, 210);
    Asiento("FR", 3, 20150605, 2, 6, 600, 21, 126);
    Asiento("FR", 4, 20150620, 2, 4, 2000, 21, 420);
    Asiento("FR", 5, 20150625, 2, 3, 500, 21, 105);
    TParametrosActual& p = ParametrosActual();
    p.ModelosMensuales = p.DevolucionMensual = false;
    p.EsSociedad = true;
    p.SerieAutomatica = QStringLiteral("AUT");
    p.CuentaIVAAcreedor = QStringLiteral("47500000");
    p.CuentaIVADeudor = QStringLiteral("47000000");
    DatosEmpresaActual().ModalidadPagoAEAT = 1;
    DatosEmpresaActual().IBANHacienda = QStringLiteral("ES9121000418450200051332");
    CuentasIVA();

    Mensajes().Responder(true);
    principal.Cinta()->ClickenOpcion(270);
    auto* f = qobject_cast<TF270*>(principal.Pantalla(270));
    abierta = f != nullptr;
    if (f) {
      propuesto = QStringLiteral("%1 %2").arg(f->Ejercicio->Valor().toInt()).arg(f->EtiPeriodo->text());
      lineas = f->Barra1->FicheroDetalle(1)->RecordCount();
      casillas = QStringLiteral("27=%1 45=%2 71=%3 C=%4")
                     .arg(f->Casilla[27]->Valor().toDouble(), 0, 'f', 2)
                     .arg(f->Casilla[45]->Valor().toDouble(), 0, 'f', 2)
                     .arg(f->Casilla[71]->Valor().toDouble(), 0, 'f', 2)
                     .arg(f->ACompensar->Valor().toDouble(), 0, 'f', 2);
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/Liquidacion303_Modelo.png"));
      f->Cuaderno->setCurrentIndex(1);
      principal.grab().save(QStringLiteral("capturas/Liquidacion303_Liquidacion.png"));
      grabada = f->Barra1->Grabacion();
      const TConsultaAbierta l(AbrirConsulta(441, QStringLiteral("EJE,PER,TIPDEC,LIN"), QStringLiteral("EJE,LIN"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("EJE"), 2015)}));
      if (l) lineasGrabadas = l->RecordCount();
      f->Barra1Funcion(5);
      f->Barra1Funcion(6);
      vuelta = QStringLiteral("%1 %2 %3")
                   .arg(f->EtiPeriodo->text())
                   .arg(f->Barra1->Insertar ? QStringLiteral("nuevo") : QStringLiteral("grabado"))
                   .arg(f->Casilla[71]->Valor().toDouble(), 0, 'f', 2);
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(propuesto, "2015 2T");
  EXPECT_EQ(lineas, 9) << mensajes.join('\n').toStdString();
  EXPECT_EQ(casillas, "27=682.60 45=945.00 71=-262.40 C=262.40");
  EXPECT_TRUE(grabada) << mensajes.join('\n').toStdString();
  EXPECT_EQ(lineasGrabadas, 9);
  EXPECT_EQ(vuelta, "2T grabado -262.40");
}

TEST(ProgramaLiquidacion303, LaGrabacionContabilizaYElDiarioAbreElAsiento) {
  for (int f : {4, 6, 7, 20, 401, 440, 441}) tablas_catalogo::ColumnasInstaladas(f);
  const TRelojFijo reloj;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool grabada = false, panel = false, abierto6 = false;
  QString enlace, cabecera, asiento6, pasoTras;
  QStringList apuntes, mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    Asiento("FE", 1, 20150410, 1, 1, 1000, 21, 210);
    Asiento("FE", 2, 20150420, 1, 1, 500, 10, 50);
    Asiento("FE", 7, 20150421, 1, 1, 200, 4, 8);
    Asiento("FE", 3, 20150505, 1, 1, 300, 21, 63, {300, 5.2, 15.60});
    Asiento("FR", 1, 20150415, 2, 1, 400, 21, 84);
    Asiento("FR", 2, 20150520, 2, 2, 1000, 21, 210);
    Asiento("FR", 3, 20150605, 2, 6, 600, 21, 126);
    Asiento("FR", 4, 20150620, 2, 4, 2000, 21, 420);
    Asiento("FR", 5, 20150625, 2, 3, 500, 21, 105);
    CuentasIVA();
    InsertarEnPrograma(4, {{"COD", "AUT"}, {"NOM", "Asientos automáticos"}});
    TParametrosActual& p = ParametrosActual();
    p.ModelosMensuales = p.DevolucionMensual = false;
    p.EsSociedad = true;
    p.SerieAutomatica = QStringLiteral("AUT");
    p.CuentaIVAAcreedor = QStringLiteral("47500000");
    p.CuentaIVADeudor = QStringLiteral("47000000");
    p.CuentaProrrata = QStringLiteral("63400000");
    DatosEmpresaActual().ModalidadPagoAEAT = 1;

    Mensajes().Responder(true);
    principal.Cinta()->ClickenOpcion(270);
    auto* f = qobject_cast<TF270*>(principal.Pantalla(270));
    if (f) {
      grabada = f->Barra1->Grabacion();
      const TConsultaAbierta c(AbrirConsulta(440, QStringLiteral("ANO,PER,TIPDEC"), QStringLiteral("EJECON,SER,DOC"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("ANO"), 2015)}));
      if (c && c->RecordCount() == 1)
        enlace = c->FieldByName("EJECON")->AsString().trimmed() + "/" + c->FieldByName("SER")->AsString().trimmed() +
                 "/" + QString::number(c->FieldByName("DOC")->AsInteger());
      const TConsultaAbierta a(AbrirConsulta(6, QStringLiteral("EJE,SER,COD"), QStringLiteral("EJE,SER,COD,FEC,DEB"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("SER"), QStringLiteral("AUT"))}));
      if (a && a->RecordCount() == 1)
        cabecera = QString::number(a->FieldByName("FEC")->AsInteger()) + " " +
                   QString::number(a->FieldByName("DEB")->AsFloat(), 'f', 2);
      const TConsultaAbierta l(AbrirConsulta(7, QStringLiteral("EJE,SER,COD,LIN"), QStringLiteral("CTA,DEB,HAB"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("SER"), QStringLiteral("AUT"))}));
      if (l)
        for (l->First(); !l->Eof(); l->Next())
          apuntes << l->FieldByName("CTA")->AsString().trimmed() + " " +
                         QString::number(l->FieldByName("DEB")->AsFloat() - l->FieldByName("HAB")->AsFloat(), 'f', 2);
      panel = f->PanelDiario->isVisibleTo(f);
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/Liquidacion303_Asiento.png"));
      f->PanelDiarioBotonPulsado();
      if (auto* p6 = qobject_cast<TF06*>(principal.Pantalla(6))) {
        abierto6 = true;
        asiento6 = p6->Ejercicio->Valor().toString().trimmed() + "/" + p6->Serie->Valor().toString().trimmed() + "/" +
                   QString::number(p6->Documento->Valor().toInt());
        principal.grab().save(QStringLiteral("capturas/Liquidacion303_Diario.png"));
      }
      pasoTras = DatosPrincipal().EjercicioPaso + DatosPrincipal().SeriePaso + QString::number(DatosPrincipal().NumeroPaso);
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(grabada) << mensajes.join('\n').toStdString();
  EXPECT_EQ(enlace, "2015/AUT/1");
  EXPECT_EQ(cabecera, "20150630 945.00");
  EXPECT_EQ(apuntes, QStringList({"47700021 273.00", "47700010 50.00", "47700052 15.60", "47700004 8.00",
                                  "47200021 -84.00", "47700700 210.00", "47200700 -210.00", "47701300 126.00",
                                  "47201300 -126.00", "47200400 -420.00", "47201100 -105.00", "47000000 262.40"}));
  EXPECT_TRUE(panel);
  EXPECT_TRUE(abierto6) << mensajes.join('\n').toStdString();
  EXPECT_EQ(asiento6, "2015/AUT/1") << mensajes.join('\n').toStdString();
  EXPECT_EQ(pasoTras, "0");
}

}  // namespace
