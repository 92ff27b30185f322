// The whole program, offscreen, on the local engine with the tiny ledger
// written into the demonstration company and an analytic line spread by a
// distribution table: the menu opens the analytic result and previews it
// with F1, then the analytic journal likewise; each screen is saved as a
// picture under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "ledger/books/P13.h"
#include "ledger/books/P43.h"
#include "listings/data/SalidasListado.h"
#include "platform/report/MotorBandas.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

void Capturar(QWidget* w, const QString& Nombre) {
  QDir().mkpath(QStringLiteral("capturas"));
  w->grab().save(QStringLiteral("capturas/") + Nombre);
}

TEST(ProgramaExplotacion, ResultadoYDiarioDesdeElMenu) {
  LeerCatalogoLibroMinimo();
  TEntornoPrograma entorno(mbLocal);
  QList<QStringList> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) {
    QStringList t;
    for (const TPaginaBandas& p : d.Paginas) t << p.Textos();
    previews << t;
  });
  bool resultado = false, diario = false;
  QString mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirLibroMinimo(InsertarEnPrograma);
    InsertarEnPrograma(443, {{"COD", "A01"}, {"NOM", "Taller"}});
    InsertarEnPrograma(447, {{"GRU", "A01"}, {"SUB", 1}, {"NOM", "Chapa"}});
    InsertarEnPrograma(447, {{"GRU", "A01"}, {"SUB", 2}, {"NOM", "Pintura"}});
    InsertarEnPrograma(26, {{"COD", "T1"}, {"NOM", "Reparto general"}});
    InsertarEnPrograma(44, {{"COD", "T1"}, {"LIN", 1}, {"GRU", "A01"}, {"SUB", 1}, {"POR", 60.0}});
    InsertarEnPrograma(44, {{"COD", "T1"}, {"LIN", 2}, {"GRU", "A01"}, {"SUB", 2}, {"POR", 40.0}});
    InsertarEnPrograma(25, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 2}, {"LIN", 1}, {"GRU", ""}, {"SUB", 0},
                            {"TABREP", "T1"}, {"CTA", "70000001"}, {"IMPDEB", 0.0}, {"IMPHAB", 100.0},
                            {"DES", "Factura 1"}, {"FEC", 20150215}, {"DOB", ""}});
    ParametrosLibroMinimo();
    // The company keeps analytic accounting: its menu entries are enabled.
    ParametrosActual().Analitica = true;
    TAplicacion& a = *principal.Aplicacion1;
    a.ConstruirMenuAcceso(a.OtroMenu, QString());
    principal.DesactivarOpciones();
    principal.PintarMenu();

    if (ElegirMenu(principal, QString::fromUtf8("Resultado de Explotación")))
      if (auto* f = qobject_cast<TF13*>(principal.Pantalla(13))) {
        resultado = true;
        f->Periodo->Foco();
        Teclado::Pulsar(Qt::Key_F1);
        QCoreApplication::processEvents();
        Capturar(&principal, QStringLiteral("ResultadoExplotacion.png"));
        f->close();
      }
    if (ElegirMenu(principal, QString::fromUtf8("Diario de Explotación")))
      if (auto* f = qobject_cast<TF43*>(principal.Pantalla(43))) {
        diario = true;
        f->Periodo->Foco();
        Teclado::Pulsar(Qt::Key_F1);
        QCoreApplication::processEvents();
        Capturar(&principal, QStringLiteral("DiarioExplotacion.png"));
      }
    mensajes = Mensajes().Textos().join('\n');
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  EXPECT_TRUE(resultado);
  EXPECT_TRUE(diario);
  ASSERT_EQ(previews.size(), 2) << mensajes.toStdString();
  const QString r = previews[0].join('|');
  for (const char* s : {"Resultado analítica del 01/01/2015 al 31/12/2015", "70000001", "60,00", "40,00", "Chapa"})
    EXPECT_TRUE(r.contains(QString::fromUtf8(s))) << s << " in " << r.toStdString();
  const QString d = previews[1].join('|');
  for (const char* s : {"Movimientos analítica del 01/01/2015 al 31/12/2015", "A.2", "Factura 1", "100,00"})
    EXPECT_TRUE(d.contains(QString::fromUtf8(s))) << s << " in " << d.toStdString();
}

}  // namespace
