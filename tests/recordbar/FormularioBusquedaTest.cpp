// The grid's search window: the field preselected, the text field's kind
// and width by the field chosen, Enter and Escape both handing the text
// back, and no more than 21 fields offered.

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "recordbar/FormularioBusqueda.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

TVentanaBusqueda* Ventana(QWidget* w) { return qobject_cast<TVentanaBusqueda*>(w); }

// A code, a name and an amount, with Campo preselected.
TFormularioBusqueda TresCampos(const char* Campo) {
  TFormularioBusqueda f;
  f.Campo = QString::fromLatin1(Campo);
  f.Campos = QStringLiteral("COD;NOM;IMP");
  f.Columnas = QStringLiteral("Código;Nombre;Importe");
  f.Tipos = QStringLiteral("1;2;3");
  return f;
}

TEST(FormularioBusqueda, PreseleccionaElCampoYDevuelveLoTecleadoConEnter) {
  TFormularioBusqueda f = TresCampos("NOM");
  int ancho = 0;
  AlMostrarseModal([&](QWidget* w) {
    ASSERT_NE(Ventana(w), nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Localización de Registros"));
    EXPECT_EQ(Ventana(w)->ComboCampos->currentIndex(), 1);
    ancho = Ventana(w)->NombreBusqueda->width();
    Teclado::Teclear(QStringLiteral("alfa"));
    Teclado::Pulsar(Qt::Key_Return);
  });
  EXPECT_TRUE(f.Execute());
  EXPECT_EQ(ancho, 300);
  EXPECT_EQ(f.Campo, QStringLiteral("NOM"));
  EXPECT_EQ(f.Busqueda, QStringLiteral("ALFA"));
}

TEST(FormularioBusqueda, CampoDecimalEsNumericoDeAnchoCienYEscapeDevuelveElTexto) {
  TFormularioBusqueda f = TresCampos("COD");
  int ancho = 0;
  AlMostrarseModal([&](QWidget* w) {
    Ventana(w)->ComboCampos->setCurrentIndex(2);
    ancho = Ventana(w)->NombreBusqueda->width();
    Teclado::Teclear(QStringLiteral("12x,5"));
    Teclado::Pulsar(Qt::Key_Escape);
  });
  EXPECT_FALSE(f.Execute());
  EXPECT_EQ(ancho, 100);
  EXPECT_EQ(f.Campo, QStringLiteral("IMP"));
  EXPECT_EQ(f.Busqueda, QStringLiteral("12,5"));  // a letter is refused
}

TEST(FormularioBusqueda, OfreceComoMuchoVeintiunCampos) {
  QStringList campos, tipos;
  for (int i = 1; i <= 25; ++i) {
    campos << QStringLiteral("C%1").arg(i);
    tipos << QStringLiteral("2");
  }
  TVentanaBusqueda v(campos, campos, tipos, QStringLiteral("C25"));
  EXPECT_EQ(v.ComboCampos->count(), 21);
  EXPECT_EQ(v.CampoElegido(), QStringLiteral("C1"));
}

}  // namespace
