#pragma once
// The agenda's note dialog, "Nota": the date, the title and the rich-text
// description of a personal note. F1 saves it (a title is required), F2
// deletes it after a question (not offered for a new note); the answer
// goes back in the agenda's note record.

#include "accounting/Agenda.h"
#include "controls/Formulario.h"

class QLabel;
class TBarra;
class TEntrada;
class TMemoria;

class TF280B : public TFormulario {
  Q_OBJECT

 public:
  // Nota is read on the first activation and written on F1 and F2.
  explicit TF280B(RNota& Nota, QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  QLabel* EtiquetaFecha = nullptr;
  TEntrada* Titulo = nullptr;
  TMemoria* Descripcion = nullptr;

  void Barra1Funcion(int Funcion);
  // Shows the dialog modally; the answer is Nota.Accion.
  int Execute();

 protected:
  void PrimeraVez() override;

 private:
  RNota& Nota;
};
