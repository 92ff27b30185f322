#pragma once
// The search window of a record bar's grid ("Localización de Registros"):
// which column to search and what to look for. The component's fields
// carry the input and the result; Execute runs the window modally.

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;

class TFormularioBusqueda {
 public:
  // In: the field name preselected; out: the one chosen.
  QString Campo;
  // The fields offered, their titles and kind codes ("1" integer, "2"
  // text, "3" decimal), each list separated by ";".
  QString Campos;
  QString Columnas;
  QString Tipos;
  // Out: the text typed, however the window was closed.
  QString Busqueda;
  // True when the window closed with "Buscar".
  bool Execute();
};

// Fields the window offers at most; the rest are left out.
constexpr int kMaximoCamposVentanaBusqueda = 21;

class TVentanaBusqueda : public QDialog {
  Q_OBJECT
 public:
  TVentanaBusqueda(const QStringList& Campos, const QStringList& Columnas, const QStringList& Tipos,
                   const QString& Campo, QWidget* Parent = nullptr);
  QString CampoElegido() const;
  QString Texto() const;
  QComboBox* ComboCampos = nullptr;
  QLineEdit* NombreBusqueda = nullptr;

 private:
  // The text field's title, kind and width follow the chosen field.
  void AjustarTexto();
  QStringList campos, columnas, tipos;
  QLabel* titulo = nullptr;
};
