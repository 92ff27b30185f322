// The whole program, offscreen, with the demonstration company open on the
// local engine and linked to a payroll database beside it: "Contabilización
// de Nómina" (screen 63) opens from the menu, March 2015 is chosen and its
// calculation accepted, the amounts are right to the cent, F1 posts the
// entry (files 6 and 7) and keeps its key in file 11, "?" opens screen 6
// and F2 deletes the record and its entry together.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "links/P63.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/NominasPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

QAction* EntradaDeLaPantalla(const QList<QAction*>& Acciones, int Numero) {
  for (QAction* a : Acciones) {
    if (a->menu()) {
      if (QAction* h = EntradaDeLaPantalla(a->menu()->actions(), Numero)) return h;
    } else if (a->data().toInt() == Numero) {
      return a;
    }
  }
  return nullptr;
}

bool AbrirDesdeMenu(TF00& Principal, int Numero) {
  QAction* entrada = EntradaDeLaPantalla(Principal.menuBar()->actions(), Numero);
  if (entrada && entrada->isEnabled()) {
    entrada->trigger();
    return true;
  }
  return EnCinta(Principal, Numero);
}

qint64 C(const TEntrada* e) { return std::llround(e->Valor().toDouble() * 100); }

QStringList Lineas(const QString& Periodo, const QString& Serie, int Documento) {
  QStringList r;
  for (const TFilaDatos& f : LeerFilasFicheroCampos(7, QStringLiteral("LIN"), QStringLiteral("EJE,SER,COD,LIN,CTA,DEB,HAB"),
                                                    0,
                                                    {Igual(QStringLiteral("EJE"), Periodo),
                                                     Igual(QStringLiteral("SER"), Serie),
                                                     Igual(QStringLiteral("COD"), Documento)}))
    r << QStringLiteral("%1 %2 %3")
             .arg(f.value("CTA").toString().trimmed())
             .arg(std::llround(f.value("DEB").toDouble() * 100))
             .arg(std::llround(f.value("HAB").toDouble() * 100));
  return r;
}

TEST(ProgramaContabilizacionNomina, MarzoDe2015SeCalculaContabilizaYBorra) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  TNominasPrueba nominas(entorno.Raiz, mbLocal);
  nominas.Empleado(1, 15, 0, 1);
  nominas.Conexion()->Ejecutar(QStringLiteral("UPDATE %1 SET NUMCTA = 15, NOM = 'ANA'").arg(nominas.Tabla(13)));
  nominas.Fila(18, {{"ANO", 2015}, {"MES", 3}, {"EMP", 1}, {"TRA", 15}, {"CTR", 1}, {"DEV", 2000.0}, {"BASIRP", 2000.0},
                    {"CUOIRP", 300.0}, {"SEGTRA", 127.0}, {"SEGEMP", 600.0}, {"LIQ", 1573.0}, {"DED", 427.0}});
  nominas.Fila(40, {{"COD", 1}, {"CONSIN", 0}, {"CONANT", 0}});
  bool abierta = false, pantalla6 = false;
  QStringList preguntas, lineas, avisosGrabar;
  qint64 sueldos = -1, ssTrabajador = -1, irpf = -1, liquido = -1, ssEmpresa = -1, totalDebe = -1, totalHaber = -1;
  int fecha = 0, documento = 0, registrosTras = -1;
  QString ejercicio, cuentaSueldos, cuentaSS, cuentaIRPF, cuentaLiquido, cuentaEmpresa, paso;
  double moneda = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion& a = *ObtenerAplicacion();
    TParametrosActual& p = ParametrosActual();
    p.EnlaceNominas = true;
    a.NumeroNudos = 0;
    a.ConstruirMenuAcceso(QString(), QString());
    a.ConstruirMenuUtilidades();
    principal.DesactivarOpciones();
    p.BDDUVUVU = QStringLiteral("NOM1");
    p.DiscoDUVUVU.clear();
    p.TipoBdNOM = a.TipoBD;
    for (int i = 1; i <= 15; ++i) p.Empresas[i] = 0;
    p.Empresas[1] = 1;
    p.SerieNomina = QStringLiteral("NOM");
    p.AnoDefecto = 2015;
    const int d = p.DigitosPlan;
    cuentaSueldos = p.CuentaSueldosySalarios = ExpandirCuenta(QStringLiteral("6400"), d);
    cuentaSS = p.CuentaSSocialTrabajador = ExpandirCuenta(QStringLiteral("4760"), d);
    cuentaIRPF = p.CuentaIRPF = ExpandirCuenta(QStringLiteral("4751"), d);
    cuentaLiquido = p.CuentaRemuneraciones = ExpandirCuenta(QStringLiteral("4650"), d);
    cuentaEmpresa = p.CuentaSSocialEmpresaDebe = ExpandirCuenta(QStringLiteral("6420"), d);
    p.CuentaSSocialEmpresaHaber = cuentaSS;
    InsertarRegistroConCampos(20, {QStringLiteral("2015")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2015"), 20150101, 20151231, 2});
    // A peseta currency left by another screen: this one works in euros.
    a.Moneda = MoPesetas;
    abierta = AbrirDesdeMenu(principal, 63);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF63*>(principal.Pantalla(63));
    if (!f) return;
    moneda = a.Moneda == MoEuros ? 1 : 0;
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    f->MesNomina->Foco();
    Teclado::Teclear(QStringLiteral("3"));
    Teclado::Salir();
    preguntas = Mensajes().Textos();
    sueldos = C(f->SueldosySalarios);
    ssTrabajador = C(f->SSocialTrabajador);
    irpf = C(f->IRPF);
    liquido = C(f->Remuneraciones);
    ssEmpresa = C(f->SSocialEmpresaDebe);
    totalDebe = C(f->TotalDebe);
    totalHaber = C(f->TotalHaber);
    fecha = f->Fecha->Valor().toInt();
    ejercicio = f->Ejercicio->Text().trimmed();
    CapturarArtefacto(f, QStringLiteral("Pantalla63.png"));
    Mensajes().Limpiar();
    f->Fecha->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    avisosGrabar = Mensajes().Textos();
    const QList<TFilaDatos> r = LeerFilasFicheroCampos(11, QString(), QStringLiteral("ANO,MES,EJE,SER,DOC"), 0,
                                                       {Igual(QStringLiteral("ANO"), 2015), Igual(QStringLiteral("MES"), 3)});
    documento = r.isEmpty() ? 0 : r.first().value("DOC").toInt();
    lineas = Lineas(QStringLiteral("2015"), QStringLiteral("NOM"), documento);
    // The run read again: its entry's key shown, "?" opens it in screen 6.
    f->MesNomina->Foco();
    Teclado::Teclear(QStringLiteral("3"));
    Teclado::Salir();
    QTest::mouseClick(f->BotonGrafico1, Qt::LeftButton);
    QCoreApplication::processEvents();
    pantalla6 = principal.Pantalla(6) != nullptr;
    if (QWidget* seis = principal.Pantalla(6)) seis->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f->activateWindow();
    f->Fecha->Foco();
    Mensajes().Responder(true);
    Teclado::Pulsar(Qt::Key_F2);
    registrosTras = LeerFilasFicheroCampos(11, QString(), QStringLiteral("ANO,MES"), 0, {}).size();
    lineas << QStringLiteral("tras borrar:") + Lineas(QStringLiteral("2015"), QStringLiteral("NOM"), documento).join(',');
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(moneda, 1);
  EXPECT_EQ(preguntas,
            QStringList{QStringLiteral("El asiento de la nómina no está generado|¿Desea realizar el cálculo?")});
  EXPECT_EQ(sueldos, 200000);
  EXPECT_EQ(ssTrabajador, 12700);
  EXPECT_EQ(irpf, 30000);
  EXPECT_EQ(liquido, 157300);
  EXPECT_EQ(ssEmpresa, 60000);
  EXPECT_EQ(totalDebe, 260000);
  EXPECT_EQ(totalHaber, 260000);
  EXPECT_EQ(fecha, 20150331);
  EXPECT_EQ(ejercicio, "2015");
  EXPECT_TRUE(avisosGrabar.isEmpty()) << avisosGrabar.join('|').toStdString();
  ASSERT_GT(documento, 0);
  EXPECT_EQ(lineas, (QStringList{cuentaSueldos + " 200000 0", cuentaSS + " 0 12700", cuentaIRPF + " 0 30000",
                                 cuentaLiquido + " 0 157300", cuentaEmpresa + " 60000 0", cuentaSS + " 0 60000",
                                 QStringLiteral("tras borrar:")}));
  EXPECT_TRUE(pantalla6);
  EXPECT_EQ(registrosTras, 0);
}

// The run selectors: an extra pay of 12 refused and one of 13 taken with
// no date; an arrears settlement of an unlinked company refused and one of
// a linked company dated from its month and day; February 2016 dated the
// 29th.
TEST(ProgramaContabilizacionNomina, LosSelectoresDeLaNomina) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  TNominasPrueba nominas(entorno.Raiz, mbLocal);
  nominas.Fila(100, {{"ANO", 2015}, {"COD", 5}, {"EMP", 1}, {"NOM", "ATRASOS"}, {"FEC", 415}});
  nominas.Fila(100, {{"ANO", 2015}, {"COD", 6}, {"EMP", 9}, {"NOM", "OTRA"}, {"FEC", 415}});
  QStringList avisos12, avisosOtra;
  int mes13 = -1, fecha13 = -1, mes12 = -1, mesAtrasos = -1, fechaAtrasos = -1, mesOtra = -1, fechaFebrero = -1;
  QString nombre13, nombreAtrasos;
  bool abierta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion& a = *ObtenerAplicacion();
    TParametrosActual& p = ParametrosActual();
    p.EnlaceNominas = true;
    a.NumeroNudos = 0;
    a.ConstruirMenuAcceso(QString(), QString());
    a.ConstruirMenuUtilidades();
    principal.DesactivarOpciones();
    p.BDDUVUVU = QStringLiteral("NOM1");
    p.DiscoDUVUVU.clear();
    p.TipoBdNOM = a.TipoBD;
    for (int i = 1; i <= 15; ++i) p.Empresas[i] = 0;
    p.Empresas[1] = 1;
    p.SerieNomina = QStringLiteral("NOM");
    p.AnoDefecto = 2015;
    for (const char* c : {"2015", "2016"})
      InsertarRegistroConCampos(20, {QString::fromLatin1(c)}, {"NOM", "INI", "FIN", "MON"},
                                {QString::fromLatin1(c), QString::fromLatin1(c).toInt() * 10000 + 101,
                                 QString::fromLatin1(c).toInt() * 10000 + 1231, 2});
    abierta = AbrirDesdeMenu(principal, 63);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF63*>(principal.Pantalla(63));
    if (!f) return;
    const auto tipo = [f](int t) {
      f->TipoPago->setValor(t);
      f->TipoPagoSalidaconCambio();
    };
    tipo(2);
    Mensajes().Limpiar();
    f->Paga->Foco();
    Teclado::Teclear(QStringLiteral("12"));
    Teclado::Salir();
    avisos12 = Mensajes().Textos();
    mes12 = f->Mes->Ve();
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    f->Paga->Foco();
    Teclado::Teclear(QStringLiteral("13"));
    Teclado::Salir();
    mes13 = f->Mes->Ve();
    nombre13 = f->NombrePaga->Text();
    fecha13 = f->Fecha->Valor().toInt();
    tipo(3);
    Mensajes().Limpiar();
    f->Atrasos->Foco();
    Teclado::Teclear(QStringLiteral("6"));
    Teclado::Salir();
    avisosOtra = Mensajes().Textos();
    mesOtra = f->Mes->Ve();
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    f->Atrasos->Foco();
    Teclado::Teclear(QStringLiteral("5"));
    Teclado::Salir();
    mesAtrasos = f->Mes->Ve();
    nombreAtrasos = f->NombreAtrasos->Text();
    fechaAtrasos = f->Fecha->Valor().toInt();
    tipo(1);
    f->Ano->setValor(2016);
    Mensajes().Responder(true);
    f->MesNomina->Foco();
    Teclado::Teclear(QStringLiteral("2"));
    Teclado::Salir();
    fechaFebrero = f->Fecha->Valor().toInt();
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(avisos12, QStringList{QStringLiteral("El número de paga debe de ser mayor de 12|")});
  EXPECT_EQ(mes12, 0);
  EXPECT_EQ(mes13, 13);
  EXPECT_EQ(nombre13, QStringLiteral("Paga Extraordinaria"));
  EXPECT_EQ(fecha13, 0);
  EXPECT_EQ(avisosOtra, QStringList{QStringLiteral("La liquidación de atrasos no corresponde a la empresa indicada|")});
  EXPECT_EQ(mesOtra, 0);
  EXPECT_EQ(mesAtrasos, 1005);
  EXPECT_EQ(nombreAtrasos, QStringLiteral("ATRASOS"));
  EXPECT_EQ(fechaAtrasos, 20150415);
  EXPECT_EQ(fechaFebrero, 20160229);
}

}  // namespace
