// The entry screen's listing: the lines of the entry shown, as a page of
// the journal ("Libro de Diario"), to the output the bar or the
// "Documento" panel asks for.

#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"
#include "ledger/entries/P06.h"
#include "listings/data/Informe.h"

TInforme* TF06::ListadoDiario() {
  if (!Informe1)
    Informe1 = InformeLedger(this, 7, QStringLiteral("Libro de Diario"),
                             {QStringLiteral("{1}1{4}FEC{5}Fecha{7}1{9}4"), QStringLiteral("{1}1{4}DOB{5}D{7}80{9}1"),
                              QStringLiteral("{1}1{4}CTA{5}Subcuenta{7}100{9}1{13}415{14}NOM"),
                              QStringLiteral("{1}1{4}DES{5}Concepto{7}470{9}1"),
                              QStringLiteral("{1}1{4}DEB{5}Debe{7}690{9}14{25}*"),
                              QStringLiteral("{1}1{4}HAB{5}Haber{7}810{9}14{25}*"),
                              QStringLiteral("{1}1{4}EJE{5}Periodo{7}960{9}1")});
  return Informe1;
}

void TF06::ListarDocumento(int Funcion) {
  UltimoListado = ListadoDocumento(Ejercicio->Text().trimmed(), Serie->Text().trimmed(), Documento->Ve());
  TInforme* informe = ListadoDiario();
  informe->Inicializar();
  informe->Titulo = UltimoListado.Titulo;
  informe->Filtrado = UltimoListado.Condiciones;
  EjecutarListadoLedger(*informe, Funcion, UltimoListado.Orden);
}
