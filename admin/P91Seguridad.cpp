/*
 * Edits the thirty user numbers of a company in a window of their own, as a copy of the fields of
 * the owner screen. Cargar brings the numbers in and Devolver takes the changed ones back, pairing
 * the controls by name, Usuario1 to Usuario30. Nothing is saved here: the owner's bar is only
 * marked as modified.
 */
#include "admin/P91Seguridad.h"

#include <QGroupBox>

#include "controls/ControlDatos.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF91Seguridad::TF91Seguridad(TFormulario* Duena) : TSubFormulario(Duena) {
  setObjectName(QStringLiteral("F91Seguridad"));
  setWindowTitle(QStringLiteral("Datos de Seguridad"));
  resize(760, 470);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  GrupoUsuarios = new QGroupBox(QStringLiteral("Usuarios con acceso"), this);
  GrupoUsuarios->setObjectName(QStringLiteral("GrupoUsuarios"));
  GrupoUsuarios->setGeometry(8, 8, 744, 454);
  // Two columns of fifteen.
  for (int i = 1; i <= 30; ++i) {
    // Field 16 gives column 1 and row 0, so it stands at left 380, top 20, beside field 1.
    const int columna = (i - 1) / 15;
    const int fila = (i - 1) % 15;
    Usuario[i] = new TEntradaConsulta(
        this, GrupoUsuarios,
        {.Name = QStringLiteral("Usuario%1").arg(i), .Left = 10 + columna * 370, .Top = 20 + fila * 28,
         .Barra = 1, .FicheroSalida = 45002, .CampoEntrada1 = QStringLiteral("COD"),
         .CampoSalida1 = QStringLiteral("NOM"),
         .CamposGrid = QStringLiteral("COD(60/Código),NOM(250/Usuario),NIF(90/N.I.F.)"), .NoExiste = true,
         .Tipo = ecEntero, .LongitudEdit = 4, .Titulo = QStringLiteral("Usuario %1").arg(i), .TituloEsp = 70,
         .WidthEntrada = 50, .WidthSalida = 220});
  }
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .CampoFoco = Usuario[1], .Construir = true});
  Barra1->hide();
  OnShow = MostrarVentana;
  Loaded();
}

void TF91Seguridad::Cargar() {
  Barra1->Inicializar(false, false);
  // A user number 0 is no user: the field stays empty.
  for (int i = 1; i <= 30; ++i) {
    CopiarControl(QStringLiteral("Usuario%1").arg(i), true);
    if (Usuario[i]->Valor().toString().trimmed() == QLatin1String("0")) Usuario[i]->setValor(QString());
  }
  Usuario[1]->Foco();
}

// Numbers are compared, not texts, so a field emptied by Cargar equals the owner's 0 and does not
// count as a change. An owner without a control of that name is passed over, and the modified mark
// is set only when some number differs.
void TF91Seguridad::Devolver() {
  if (!Duena()) return;
  bool cambio = false;
  for (int i = 1; i <= 30; ++i) {
    auto* alli = dynamic_cast<TControlDatos*>(Duena()->FindComponent(QStringLiteral("Usuario%1").arg(i)));
    if (!alli) continue;
    const int nuevo = Usuario[i]->Valor().toString().trimmed().toInt();
    if (alli->Valor().toString().trimmed().toInt() == nuevo) continue;
    alli->setValor(nuevo);
    cambio = true;
  }
  if (cambio)
    if (TInterfazBarra* b = BarraDeFormulario(Duena(), 1)) b->setHayModificacion(true);
}
