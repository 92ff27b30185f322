// What every titled field does alike, whatever its kind: an error raised by
// a change handler is shown and typing goes on, and a leaving handler that
// frees the field stops the events after it.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <memory>

#include "common/Errores.h"
#include "controls/EditVZK.h"
#include "controls/Entrada.h"
#include "controls/Iban.h"
#include "controls/Ruta.h"
#include "recordbar/EntradaConsulta.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

// Runs the same three tests on four kinds of titled field, each described by a name, a function
// that creates it and a text it accepts. The fixture puts the field and a plain line edit on a
// shown form, so that leaving the field has somewhere to take the focus. The tests then type,
// leave and compare the events, whose order is OnExit, OnSalida, OnSalidaModificada and
// OnSalidaconCambio.
struct CasoCampo {
  const char* nombre;
  std::function<TCampoTitulado*(TFormulario*)> crear;
  const char* tecleado;  // a text the field keeps on leaving
};

// GoogleTest prints the case through this; without it a failure would show the struct's raw bytes.
void PrintTo(const CasoCampo& c, std::ostream* os) { *os << c.nombre; }

class CampoTitulado : public ::testing::TestWithParam<CasoCampo> {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    form = std::make_unique<TFormulario>();
    form->resize(500, 200);
    campo = GetParam().crear(form.get());
    siguiente = new QLineEdit(form.get());
    siguiente->move(0, 100);
    form->Loaded();
    ASSERT_TRUE(MostrarActiva(form.get()));
  }
  void TearDown() override {
    // The form goes first, so any message shown while it is being destroyed is cleared as well.
    form.reset();
    Mensajes().Limpiar();
  }

  std::unique_ptr<TFormulario> form;
  // The form owns the field, but a test may delete it earlier; the QPointer then turns null
  // instead of dangling.
  QPointer<TCampoTitulado> campo;
  QLineEdit* siguiente = nullptr;
};

TEST_P(CampoTitulado, UnErrorDelManejadorDeCambioSeMuestraYSeSigueTecleando) {
  int cambios = 0;
  campo->OnCambio = [&](QObject*) {
    // Only the first change throws, so the later characters show whether typing survives the
    // error.
    if (++cambios == 1) throw ErrorPrograma(QStringLiteral("Cambio rechazado"));
  };
  campo->Foco();
  Teclado::Teclear(QString::fromUtf8(GetParam().tecleado));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Cambio rechazado|"}));
  // One change for each character, the refused one included: "abc" gives 3.
  EXPECT_EQ(cambios, static_cast<int>(qstrlen(GetParam().tecleado)));
  EXPECT_EQ(campo->Edicion->text(), QString::fromUtf8(GetParam().tecleado));
}

TEST_P(CampoTitulado, UnManejadorDeSalidaQueLiberaElCampoDetieneLosDemas) {
  QStringList eventos;
  campo->OnExit = [&](QObject*) { eventos << QStringLiteral("OnExit"); };
  campo->OnSalida = [&](QObject*) {
    eventos << QStringLiteral("OnSalida");
    // The two events still to come belong to the object freed here, so the field must notice and
    // stop.
    delete campo.data();
  };
  campo->OnSalidaModificada = [&](int, QObject*) { eventos << QStringLiteral("OnSalidaModificada"); };
  campo->OnSalidaconCambio = [&](QObject*) { eventos << QStringLiteral("OnSalidaconCambio"); };
  campo->Foco();
  Teclado::Teclear(QString::fromUtf8(GetParam().tecleado));
  Teclado::Salir();
  EXPECT_TRUE(campo.isNull());
  EXPECT_EQ(eventos, QStringList({"OnExit", "OnSalida"}));
}

TEST_P(CampoTitulado, SinLiberarloLaSalidaConCambioAvisaDeTodo) {
  QStringList eventos;
  campo->OnExit = [&](QObject*) { eventos << QStringLiteral("OnExit"); };
  campo->OnSalida = [&](QObject*) { eventos << QStringLiteral("OnSalida"); };
  campo->OnSalidaModificada = [&](int, QObject*) { eventos << QStringLiteral("OnSalidaModificada"); };
  campo->OnSalidaconCambio = [&](QObject*) { eventos << QStringLiteral("OnSalidaconCambio"); };
  campo->Foco();
  Teclado::Salir();
  // Leaving without typing gives only the first two events; the other two need a change.
  EXPECT_EQ(eventos, QStringList({"OnExit", "OnSalida"}));
  eventos.clear();
  campo->Foco();
  Teclado::Teclear(QString::fromUtf8(GetParam().tecleado));
  Teclado::Salir();
  EXPECT_EQ(eventos, QStringList({"OnExit", "OnSalida", "OnSalidaModificada", "OnSalidaconCambio"}));
  EXPECT_TRUE(campo->Cambiado());
}

// Each text must be valid for its field, or leaving it could be refused and the events would not
// follow.
INSTANTIATE_TEST_SUITE_P(
    Clases, CampoTitulado,
    ::testing::Values(
        CasoCampo{"Entrada", [](TFormulario* f) { return new TEntrada(f, f, {.LongitudEdit = 30}); }, "abc"},
        CasoCampo{"Iban", [](TFormulario* f) { return new TIban(f, f); }, "DE89370400440532013000"},
        CasoCampo{"Ruta", [](TFormulario* f) { return new TRuta(f, f, {.LongitudEdit = 30}); }, "/tmp"},
        CasoCampo{"EntradaConsulta", [](TFormulario* f) { return new TEntradaConsulta(f, f); }, "4300"}),
    [](const ::testing::TestParamInfo<CasoCampo>& i) { return std::string(i.param.nombre); });

}  // namespace
