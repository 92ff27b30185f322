// The whole program, offscreen, on the local engine and on Firebird: the
// menu entry "Mantenimiento de empresas" opens the company screen on the
// open company, two activities are typed on the page "Socios y cargos" with
// the keyboard alone, each field in its order and each line ended from its
// last field ("Actividad"), the first with Tab and the second with Enter;
// the company is saved with F1 and the screen opened again shows both
// activities in its grid, as the company's activities file holds them, and
// no other line.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "admin/P91.h"
#include "admin/P91Socios.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

TF91* PantallaAbierta() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TF91*>(w)) return f;
  return nullptr;
}

// The company screen from the menu, on its page "Socios y cargos" with the
// focus on the activity's number; null when it did not open on DEMO.
TF91* AbrirActividades(TF00& Principal) {
  if (!ElegirMenu(Principal, QStringLiteral("Mantenimiento de empresas"))) return nullptr;
  TF91* p = PantallaAbierta();
  if (!p || p->Codigo->Text().trimmed() != QStringLiteral("DEMO")) return nullptr;
  p->Cuaderno->setCurrentIndex(1);
  p->PaginaSocios->CodigoActividad->Foco();
  return p;
}

// The grid's rows as "Nº|type|epigraph|C.N.A.E.|C.N.A.E. 93".
QStringList FilasGrid(TTabla* Grid) {
  QStringList r;
  for (int f = 0; f < Grid->model()->rowCount(); ++f) {
    QStringList c;
    for (int k = 0; k < Grid->model()->columnCount(); ++k) c << Grid->model()->index(f, k).data().toString().trimmed();
    r << c.join('|');
  }
  return r;
}

// The company's activities file as "COD|TIP|EPI|CNAE|CNAE93|NOM".
QStringList FilasFichero49() {
  QStringList r;
  for (const TFilaDatos& f : LeerFilasFichero(49, QStringLiteral("COD"), 0, TCadenaFiltro())) {
    QStringList c;
    for (const char* n : {"COD", "TIP", "EPI", "CNAE", "CNAE93", "NOM"}) c << f.value(QLatin1String(n)).toString().trimmed();
    r << c.join('|');
  }
  return r;
}

struct TActividadTecleada {
  const char* Numero;
  const char* Tipo;  // the key that chooses the type in its list
  const char* CNAE;
  const char* CNAE93;
  const char* Nombre;
  Qt::Key Fin;  // the key that leaves "Actividad"
};

class ProgramaActividadesEmpresaTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaActividadesEmpresaTest, DosActividadesTecleadasSeGrabanEnterasConLaEmpresa) {
  TEntornoPrograma entorno(GetParam());
  bool abierta = false, reabierta = false;
  QStringList tecleadas, filasGrid, filasFichero;
  QList<int> numeros;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TF91* p = AbrirActividades(principal);
    abierta = p != nullptr;
    if (!p) {
      principal.close();
      return;
    }
    TPaginaSociosF91* s = p->PaginaSocios;
    for (const TActividadTecleada& a :
         {TActividadTecleada{"1", "E", "4752", "", "COMERCIO AL POR MENOR", Qt::Key_Tab},
          TActividadTecleada{"2", "A", "6920", "7412", "ASESORIA FISCAL", Qt::Key_Return}}) {
      Teclado::Teclear(QString::fromLatin1(a.Numero));
      Teclado::Salir();
      // The type's initial chooses it in its list; Tab goes on to the
      // epigraph, which is left empty. The letter starts a new search of
      // the list's options, as the pause of a person between two lines
      // makes it: the test types a whole line within the list's interval,
      // at times within the same millisecond.
      s->TipoActividad->ComboBox->view()->keyboardSearch(QString());
      Teclado::Teclear(QString::fromLatin1(a.Tipo));
      Teclado::Salir();
      Teclado::Salir();
      Teclado::Teclear(QString::fromLatin1(a.CNAE));
      Teclado::Salir();
      Teclado::Teclear(QString::fromLatin1(a.CNAE93));
      Teclado::Salir();
      Teclado::Teclear(QString::fromLatin1(a.Nombre));
      Teclado::Pulsar(a.Fin);
      // The next line starts on its number, proposed after the last.
      numeros << s->CodigoActividad->Valor().toInt();
    }
    tecleadas = FilasGrid(s->Tabla2);
    Teclado::Pulsar(Qt::Key_F1);
    // Closed and gone before the menu opens the screen again.
    p->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    TF91* q = AbrirActividades(principal);
    reabierta = q != nullptr;
    if (q) {
      filasGrid = FilasGrid(q->PaginaSocios->Tabla2);
      q->close();
    }
    filasFichero = FilasFichero49();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(reabierta);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(numeros, (QList<int>{2, 3}));
  const QStringList grid{"1|Empresarial||4752|", "2|Artística||6920|7412"};
  EXPECT_EQ(tecleadas, grid);
  EXPECT_EQ(filasGrid, grid);
  EXPECT_EQ(filasFichero, (QStringList{"1|1||4752||COMERCIO AL POR MENOR", "2|3||6920|7412|ASESORIA FISCAL"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, ProgramaActividadesEmpresaTest, ::testing::Values(mbLocal, mbFirebird), NombreMotor);

}  // namespace
