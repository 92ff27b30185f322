// The whole program, offscreen, on the local engine: promissory-note model
// 3 saved on screen 185 ("Parámetros Documentos de Pago"), then the
// ribbon's entry "Emisión de documentos" opens screen 60, which issues the note of
// the pending payment due on 31/03/2024 to the matrix printer (the print
// command recorded with the bytes it was given) and marks the due date
// printed; a due date out of the range is left alone. The screen is saved
// as a picture under artefactos/ of the working folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LocalizarRegistros.h"
#include "ledger/banking/P185.h"
#include "ledger/banking/P60.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/RibbonVZK.h"
#include "support/EjecutorGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"

namespace {

// The ribbon's button of a screen, enabled.

QString Cuenta(const char* s) { return ExpandirCuenta(QString::fromLatin1(s), ParametrosActual().DigitosPlan); }

// The supplier, invoice A/15 and its two payments of kind "PAG"
// (promissory note): 1.234,56 due on 31/03/2024 and 10,00 on 30/04/2024.
void Preparar() {
  if (!LocalizarRegistro(20, QStringLiteral("2024")))
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  if (!LocalizarRegistro(4, QStringLiteral("A")))
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
  InsertarRegistroConCampos(28, {QStringLiteral("PAG")}, {"NOM", "TIP"}, {QStringLiteral("Pagaré"), 2});
  const QString prov = Cuenta("4001");
  InsertarRegistroConCampos(415, {prov}, {"NOM", "GRU", "SUB", "CTA", "TIP", "DIR", "POS", "POB", "PRO"},
                            {QStringLiteral("Suministros Ñandú, S.A."), 4, 40, 400, 2,
                             QStringLiteral("Av. Diagonal 100"), 8001, QStringLiteral("Barcelona"),
                             QStringLiteral("Barcelona")});
  InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("15")},
                            {"FEC", "FAC", "FECFAC", "CLIPRO"},
                            {20240301, QStringLiteral("F-2024/015"), 20240301, prov});
  for (const auto& [num, ven, imp] : {std::tuple{1, 20240331, 1234.56}, {2, 20240430, 10.0}})
    InsertarRegistroConCampos(27, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("15"), QString::number(num)},
                              {"TIP", "CLIPRO", "VEN", "IMP", "FEC", "FAC", "TIPVEN"},
                              {2, prov, ven, imp, 20240301, QStringLiteral("F-2024/015"), QStringLiteral("PAG")});
}

QString Listado(int num) {
  if (!LocalizarRegistro4Claves(27, QStringLiteral("2024"), QStringLiteral("A"), 15, num)) return QStringLiteral("?");
  return ColumnaPrograma(27, "LIS");
}

TEST(ProgramaDocumentosPago, ElPagareDelModelo3SeImprimeDesdeElMenuYSeMarca) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Sistema.impresoras = {QStringLiteral("Laser"), QStringLiteral("Matricial")};
  TEjecutorGuionado ejecutor;
  bool grabada185 = false, activa = false, abierta = false;
  QString primero, segundo;
  QStringList avisos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    ObtenerAplicacion()->IMatricialIndice = 1;
    principal.Cinta()->ClickenOpcion(185);
    if (auto* f = qobject_cast<TF185*>(principal.Pantalla(185))) {
      f->Pagare->setValor(3);
      f->Barra1->setHayModificacion(true);
      grabada185 = f->Barra1->Grabacion();
      f->Barra1->setHayModificacion(false);
      f->close();
      QCoreApplication::processEvents();
    }
    activa = HabilitadaEnCinta(principal, 60);
    principal.Cinta()->ClickenOpcion(60);
    QPointer<TF60> f = qobject_cast<TF60*>(principal.Pantalla(60));
    abierta = f != nullptr;
    if (f) {
      f->Documento->setValor(2);
      f->SerieVencimientos->setValor(QStringLiteral("A"));
      f->FechaInicial->setValor(20240301);
      f->FechaFinal->setValor(20240331);
      f->FechaEmision->setValor(20140305);
      CapturarArtefacto(&principal, QStringLiteral("Pantalla60.png"));
      Mensajes().Limpiar();
      f->Barra1Funcion(1);
      avisos = Mensajes().Textos();
      primero = Listado(1);
      segundo = Listado(2);
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(grabada185);
  EXPECT_TRUE(activa);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(avisos, QStringList());
  EXPECT_EQ(primero, QStringLiteral("*"));
  EXPECT_EQ(segundo, QString());
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  EXPECT_EQ(ejecutor.llamadas[0].Argumentos.mid(0, 4), (QStringList{"-d", "Matricial", "-o", "raw"}));
  const QList<QByteArray> lineas = ejecutor.llamadas[0].BytesUltimo.split('\n');
  ASSERT_EQ(lineas.size(), 18);  // 17 lines ended with CR LF
  EXPECT_EQ(lineas[3], QByteArray(12, ' ') + "31/03/2024" + QByteArray(22, ' ') + "#1.234,56#\r");
  EXPECT_EQ(lineas[5], "   SUMINISTROS \xA5" "ANDU, S.A.\r");
  EXPECT_EQ(lineas[7], "   Y SEIS EUROS\r");
  EXPECT_TRUE(lineas[8].startsWith(QByteArray(18, ' ') + ", a 5 de Marzo de 2014")) << lineas[8].toStdString();
}

}  // namespace
