// What pages import from the frame.
export * from './api';
export * from './download';
export { useLoad, type Load } from './load/useLoad';
export { useAction, type Action, type RunOptions } from './load/useAction';
export { useBusy } from './load/useBusy';
export { lazyPart, useLazyPart, type LazyPart } from './load/lazyPart';
export { useSession, useUser, type Session } from './session/SessionContext';
export { can, canAny, isAdmin, type PermissionHolder } from './permissions/can';
export { permissionFlags, permissionLabel, type PermissionFlagInfo } from './permissions/flags';
export { useAppConfig, type AppConfig } from './appConfig';
export { useTour, type TourController } from './tour/TourContext';
export { TutorialButton } from './tour/TutorialButton';
export type { TourStep } from './tour/tourTypes';
export { storageKeys, readStored, writeStored, removeStored } from './storage';
export * from './ui';
export { localDate, localDateTime, localTimeOfDay } from './format/localTime';
export * from './links';
