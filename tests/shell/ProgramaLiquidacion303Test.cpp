// The whole program, offscreen, on the local engine: the invoices of the
// worked second quarter of 2015 written into the demonstration company on
// 15 July 2015, the menu entry of screen 270 proposes 2015 "2T", the
// calculation is accepted and saved with its lines, the screen steps back
// to the first quarter and forward again to the stored return, and the
// page is saved as a picture under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTabWidget>

#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "tax/P270.h"

namespace {

void Insertar(int Fichero, const QVariantMap& Fila) {
  QStringList clave, campos;
  QVariantList valores;
  for (const TColumnaCatalogo& c : tablas_catalogo::ColumnasInstaladas(Fichero)) {
    if (!Fila.contains(c.Campo)) continue;
    if (c.Clave) {
      clave << Fila.value(c.Campo).toString();
    } else {
      campos << c.Campo;
      valores << Fila.value(c.Campo);
    }
  }
  EXPECT_TRUE(InsertarRegistroConCampos(Fichero, clave, campos, valores)) << "fichero " << Fichero;
}

void Asiento(const char* Serie, int Cod, int Fecha, int Asitip, int Tipfac, double Base, double Por, double Cuo,
             const std::array<double, 3>& Recargo = {0, 0, 0}) {
  Insertar(6, {{"EJE", "2015"}, {"SER", Serie}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha}, {"DES", "Factura"},
               {"ASITIP", Asitip}, {"DOB", ""}, {"TIPFAC", Tipfac}, {"IMP2", 0}, {"BIVA1", Base}, {"PIVA1", Por},
               {"CIVA1", Cuo}, {"BREC1", Recargo[0]}, {"PREC1", Recargo[1]}, {"CREC1", Recargo[2]}});
}

struct TRelojFijo {
  TRelojFijo() { FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0))); }
  ~TRelojFijo() { FijarReloj(MomentoPrueba()); }
};

TEST(ProgramaLiquidacion303, SeAbreDesdeElMenuCalculaGrabaYRecorre) {
  for (int f : {6, 20, 76, 409, 440, 441, 451}) tablas_catalogo::ColumnasInstaladas(f);
  const TRelojFijo reloj;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, grabada = false;
  QString propuesto, casillas, vuelta;
  QStringList mensajes;
  int lineas = 0, lineasGrabadas = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Insertar(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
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

}  // namespace
