// Screen 153, the chart listing: its fields by plan kind and auxiliary
// digits, the rows the own chart lists for each selection and range (the
// typed codes bound, never written into the statement), and the official
// chart's working rows grouped by the number of digits; and the copy
// dialog of the chart screen.

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "EmpresaTraspaso.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "ledger/chart/P152B.h"
#include "ledger/chart/P153.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/widgets/Teclado.h"

namespace {

// The user picks item Numero (from 1) of an option field.
void Elegir(TEntrada* Campo, int Numero) {
  auto* c = Campo->findChild<QComboBox*>();
  ASSERT_NE(c, nullptr);
  c->setCurrentIndex(Numero);
  emit c->activated(Numero);
}

// The rows each preview lists, as "COL:COL:..." of the columns asked.
class VistasGrabadas {
 public:
  explicit VistasGrabadas(QStringList Columnas) : columnas(std::move(Columnas)) {
    EstablecerPreviewListado([this](const TDatosReport& d) {
      QStringList filas;
      if (TDataSet* ds = d.InformeVZK ? d.InformeVZK->DatosListado() : nullptr)
        for (ds->First(); !ds->Eof(); ds->Next()) {
          QStringList v;
          for (const QString& c : columnas) v << ds->FieldByName(c)->AsString().trimmed();
          filas << v.join(':');
        }
      Vistas << filas;
      Sentencias << (d.InformeVZK && d.InformeVZK->MotorListado() != 2
                         ? d.InformeVZK->ConsultaListado(d.Indice).SQL
                         : QString());
    });
  }
  ~VistasGrabadas() { EstablecerPreviewListado({}); }
  QList<QStringList> Vistas;
  QStringList Sentencias;

 private:
  QStringList columnas;
};

class P153Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void Empresa(int DigitosAuxiliar = 4) {
    t = std::make_unique<EmpresaTraspaso>(GetParam(), DigitosAuxiliar);
    for (const char* c : {"4300001", "4300002", "4720005", "5720001"})
      t->e->Insertar(415, {{"COD", c},
                           {"NOM", QStringLiteral("S") + c},
                           {"GRU", QString(c).left(1).toInt()},
                           {"SUB", QString(c).left(2).toInt()},
                           {"CTA", QString(c).left(3).toInt()},
                           {"CTAAUX", QString(c).left(4).toInt()},
                           {"NOACT", QString(c) == "4300002" ? "*" : ""}});
    p = std::make_unique<TF153>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    p.reset();
    t.reset();
  }
  std::unique_ptr<EmpresaTraspaso> t;
  std::unique_ptr<TF153> p;
};

TEST_P(P153Test, SinAuxiliaresLaCasillaQuedaApagada) {
  Empresa(0);
  EXPECT_EQ(p->Grupos->Text(), "*");
  EXPECT_EQ(p->Subcuentas->Text(), "*");
  EXPECT_EQ(p->Auxiliar->Text(), "");
  EXPECT_FALSE(p->Auxiliar->isEnabled());
  EXPECT_EQ(p->TipoPlan->Ve(), 1);
}

TEST_P(P153Test, PlanOficialEsconderangoYVuelve) {
  Empresa();
  EXPECT_EQ(p->Auxiliar->Text(), "*");
  Elegir(p->TipoPlan, 2);
  EXPECT_EQ(p->height(), 192);
  EXPECT_FALSE(p->GrupoSubcuentas->isVisible());
  EXPECT_FALSE(p->Seleccion->isVisible());
  EXPECT_FALSE(p->Subcuentas->isEnabled());
  EXPECT_EQ(p->Subcuentas->Text(), "");
  p->Seleccion->setValor(3);
  Elegir(p->TipoPlan, 1);
  EXPECT_EQ(p->height(), 300);
  EXPECT_TRUE(p->GrupoSubcuentas->isVisible());
  EXPECT_TRUE(p->Subcuentas->isEnabled());
  EXPECT_EQ(p->Seleccion->Ve(), 1);
}

struct CasoSeleccion {
  const char* nombre;
  int seleccion;
  const char* desde;
  QStringList filas;
};

class SeleccionTest : public ::testing::TestWithParam<CasoSeleccion> {};

TEST_P(SeleccionTest, ListaLasSubcuentasElegidas) {
  EmpresaTraspaso t(mbLocal);
  for (const char* c : {"4300001", "4300002", "5720001"})
    t.e->Insertar(415, {{"COD", c}, {"NOM", c}, {"GRU", 4}, {"SUB", 43}, {"CTA", 430}, {"CTAAUX", 4300},
                        {"NOACT", QString(c) == "4300002" ? "*" : ""}});
  TF153 p;
  ASSERT_TRUE(MostrarActiva(&p));
  VistasGrabadas vistas({"COD"});
  p.Seleccion->setValor(GetParam().seleccion);
  p.SubcuentaInicial->setText(QString::fromLatin1(GetParam().desde));
  p.Listar(1);
  ASSERT_EQ(vistas.Vistas.size(), 1);
  EXPECT_EQ(vistas.Vistas.first(), GetParam().filas);
  // The typed code is a bound value.
  if (*GetParam().desde) {
    EXPECT_FALSE(vistas.Sentencias.first().contains(GetParam().desde));
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, SeleccionTest,
                         ::testing::Values(CasoSeleccion{"Todas", 1, "", {"4300001", "4300002", "5720001"}},
                                           CasoSeleccion{"Activas", 2, "", {"4300001", "5720001"}},
                                           CasoSeleccion{"NoActivas", 3, "", {"4300002"}},
                                           CasoSeleccion{"Desde", 1, "4300002", {"4300002", "5720001"}},
                                           CasoSeleccion{"Inyeccion", 1, "0' OR '1'='1", {"4300001", "4300002", "5720001"}}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// A four-digit account falls under its first digit and first two digits.
TEST_P(P153Test, PlanOficialAgrupaPorLasCifras) {
  Empresa();
  VistasGrabadas vistas({"CTA", "GRU", "SUB"});
  Elegir(p->TipoPlan, 2);
  p->Listar(1);
  ASSERT_EQ(vistas.Vistas.size(), 1);
  EXPECT_EQ(vistas.Vistas.first(), (QStringList{"113:1:11", "213:2:21", "472:4:47", "800:8:80", "8300:8:83",
                                                "850:8:85", "940:9:94"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, P153Test, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

TEST(F152B, DosConsultasYCopiarSinAccion) {
  EmpresaTraspaso t(mbLocal);
  auto* d = new TF152B;
  QPointer<TF152B> vivo(d);
  ASSERT_TRUE(MostrarActiva(d));
  EXPECT_EQ(d->windowTitle(), "Copiar datos de otra Base de Datos");
  EXPECT_EQ(d->BD->FicheroSalida, 921);
  EXPECT_EQ(d->Subcuenta->FicheroSalida, 8415);
  EXPECT_TRUE(d->BD->Obligatorio());
  d->BotonCopiar->click();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(d->Subcuenta->FichaAcceso, 152);
  // Escape closes and frees it.
  d->Subcuenta->Foco();
  Teclado::Pulsar(Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(vivo);
  delete vivo.data();
}

}  // namespace

namespace {

// The SQL Server statements of the chart listing and of the transition's
// reads, with every typed or stored value bound.
TEST(SentenciasSqlServer, ListadoYTraspaso) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = "EMP1415";
  p.Campos = "COD,NOM";
  p.Orden = "GRU,SUB,CTA,COD";
  p.Filtro = TF153::FiltroSubcuentas("4300001", "4309999", 2);
  TSentenciaConsulta s = ConstruirConsulta(p);
  EXPECT_EQ(s.SQL,
            "SELECT COD,NOM,GRU,SUB,CTA FROM EMP1415\n"
            "WHERE COD>=? AND COD<=? AND (NOACT<>? OR NOACT IS NULL)\n"
            "ORDER BY GRU,SUB,CTA,COD");
  EXPECT_EQ(s.Valores, (QVariantList{"4300001", "4309999", "*"}));

  TPeticionConsulta t;
  t.Forma = fcSQL;
  t.Tabla = "EMP1005";
  t.Campos = "COD,NOM,CTA,ASIG_404_COD,NOCRE_404_COD";
  t.Orden = "COD";
  t.ClavesFichero = [](int f) { return f == 404 ? QStringList{"SUBCTA"} : QStringList(); };
  s = ConstruirConsulta(t);
  EXPECT_EQ(s.SQL,
            "SELECT EMP1005.COD,EMP1005.NOM,EMP1005.CTA,EMP1404.ASIG AS ASIG_404_COD,EMP1404.NOCRE AS NOCRE_404_COD "
            "FROM EMP1005\nLEFT JOIN EMP1404 ON EMP1404.SUBCTA=EMP1005.COD\nORDER BY EMP1005.COD");
  EXPECT_TRUE(s.Valores.isEmpty());
}

}  // namespace
