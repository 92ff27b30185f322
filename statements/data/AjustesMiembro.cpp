/*
 * Fills groups of fields of a statement member, so that statements of the same sort share their
 * rules on signs, excluded entries, printing and switches. Most functions change a member the
 * caller already holds and overwrite what it had, so a builder calls them first and sets its own
 * exceptions afterwards. The other two start from a default object and return it for the caller to
 * complete.
 */
#include "statements/data/AjustesMiembro.h"

void SumasEstado(TMiembroEstado& m, bool Balance) {
  m.TextoProgreso = Balance ? QStringLiteral("Calculando balance de situación")
                            : QStringLiteral("Calculando cuenta de pérdidas y ganancias");
  m.Signo = Balance ? TSignoEstado::PorLado : TSignoEstado::HaberMenosDebe;
  m.Familia = Balance ? TFamiliaCasillas::Balance : TFamiliaCasillas::Linea;
  m.Regla = TReglaDocumento::NoNulas;
  // The closing entry (5) brings the accounts to zero, so a balance sheet that summed it would
  // come out empty. The regularisation (4) does the same to groups 6 and 7, which a profit and
  // loss account reads.
  m.TipoAsientoExcluido = Balance ? 5 : 4;
  m.ComprobacionBalance = Balance;
  m.Apertura2008 = Balance ? TAperturaEstado::AsientoApertura : TAperturaEstado::PerdidasGananciasAnterior;
}

TMiembroEstado MiembroEstado1990(int Pantalla, int Tipo, const char* TextoProgreso, bool Balance) {
  TMiembroEstado m;
  m.Pantalla = Pantalla;
  m.Documento = 0;
  m.Tipo = Tipo;
  m.TextoProgreso = QString::fromUtf8(TextoProgreso);
  // Both kinds take the sign from the side here, unlike SumasEstado, because the 1990 profit and
  // loss account also has a debit and a credit side.
  m.Signo = TSignoEstado::PorLado;
  m.TipoAsientoExcluido = Balance ? 5 : 4;
  m.ComprobacionBalance = Balance;
  m.ComprobacionFueraDeResultados = Balance;
  m.AyudaCuentaNoAsignada = QString();
  m.Lados = Balance ? 4 : 2;
  m.SinContabilidad = TSinContabilidad::Nunca;
  m.EnlaceImpuesto = false;
  return m;
}

void ImpresionEstado(TMiembroEstado& m, const TImpresionEstado& Impresion) {
  // The texts become QStrings of the member's own, so the structure need not outlive the call.
  m.CarpetaImpresion = QString::fromUtf8(Impresion.Carpeta);
  m.Descarga = QString::fromUtf8(Impresion.Descarga);
  m.Informe = QString::fromUtf8(Impresion.Informe);
  m.Fondo = QString::fromUtf8(Impresion.Fondo);
  m.FondoPorPagina = Impresion.FondoPorPagina;
  m.Paginas = Impresion.Paginas;
  m.EtiquetaEuros = Impresion.EtiquetaEuros;
  m.AsuntoCorreo = QString::fromUtf8(Impresion.AsuntoCorreo);
  m.NombrePdf = QString::fromUtf8(Impresion.NombrePdf);
}

void AjustesPaqueteNormal(TMiembroEstado& m, TPaqueteNormal Paquete, TEstadoNormal Estado,
                          const TImpresionEstado& Impresion) {
  ImpresionEstado(m, Impresion);
  const bool cooperativa = Paquete == TPaqueteNormal::Cooperativa2015;
  const bool calculado = Estado != TEstadoNormal::Flujos;
  m.TituloPeriodo = QStringLiteral("Periodo Contable");
  m.EnlaceImpuesto = false;
  m.AvisoImpuestoGrabado = false;
  m.PaginasImagen = true;
  m.PrefijoAno = QStringLiteral("Ejercicio ");
  m.NotasAnterior = true;
  m.SinContabilidad = calculado ? TSinContabilidad::VeroVaOUnoTres : TSinContabilidad::Nunca;
  m.MarcaCambio = cooperativa && calculado;
  m.VaciarAlBorrar = cooperativa && calculado;
  m.CerradoSoloConCierre = calculado || cooperativa;
  m.SoloOcultaOpciones = calculado;
  m.CondicionEjercicio = calculado;
  m.LimpiarAlCalcular = calculado;
  // For cash flows in Cooperativa2015, calculado is false and cooperativa true: MarcaCambio is
  // false, GrabarSiempre and CerradoSoloConCierre true. Computed statements keep the GrabarSiempre
  // they came with.
  if (!calculado) m.GrabarSiempre = cooperativa;
  if (Estado == TEstadoNormal::Balance) {
    m.SoloLineasPropias = true;
    m.TextosPasadas = {QStringLiteral("Activo año actual"),       QStringLiteral("Activo año anterior"),
                       QStringLiteral("Notas de la memoria de Activo"), QStringLiteral("Pasivo año actual"),
                       QStringLiteral("Pasivo año anterior"),     QStringLiteral("Notas de la memoria de Pasivo")};
  }
  if (Estado == TEstadoNormal::Perdidas || Estado == TEstadoNormal::IngresosGastos) m.ActividadCeroAlCargar = true;
  if (Estado == TEstadoNormal::IngresosGastos) {
    // Replaces the title set above for every statement, so it has to stay after that assignment.
    m.TituloPeriodo = QStringLiteral("Periodo contable");
    m.ConfirmacionBorrado = QStringLiteral("Confirme que desea eliminar el documento");
  }
}

TDisposicionPaginas DisposicionPaqueteNormal(int TipoAltura, int AnchoVentana, const char* TituloNotas) {
  TDisposicionPaginas d;
  d.TipoAltura = TipoAltura;
  d.AnchoVentana = AnchoVentana;
  // The columns fit without overlapping: 424 + 120 ends at 544, before 546; 546 + 120 ends at 666,
  // before 667; the notes end at 667 + 79 = 746.
  d.XActual = 424;
  d.XAnterior = 546;
  d.XNotas = 667;
  d.AnchoImporte = 120;
  d.AnchoNota = 79;
  d.AltoCasilla = 19;
  d.ArribaAnos = 34;
  d.ArribaNotas = 16;
  d.TituloNotas = QString::fromUtf8(TituloNotas);
  return d;
}
